#pragma once

#include <QString>

namespace tolvane::office {

// The archived till's lines as a printed receipt shows them. A stored line is its description
// (at least 45 characters, a longer one kept whole), the count in 14 and the amount, with no
// gap where a description fills its 45 characters ("FEE 202" and the count "1" read "FEE 2021")
// and an amount of ten million or more wider than its 8. Here each line is set out again in
// columns that keep a gap: the description in 44 characters and one blank, wrapping at its words
// onto lines of its own within that column, the count in 9, and the amount right-justified in
// 18, wide enough for the largest amount ("£99,999,999,999.99"): 72 characters, which Courier
// of 12 points fits between an A4 page's margins. Lines come back ended by "\n".
QString printedArchivedLines(const QString &itemData);

// The printed columns, in characters: the description's (with its gap), the count's and the
// amount's.
inline constexpr int PrintedDescriptionWidth = 45;
inline constexpr int PrintedCountWidth = 9;
inline constexpr int PrintedAmountWidth = 18;

} // namespace tolvane::office
