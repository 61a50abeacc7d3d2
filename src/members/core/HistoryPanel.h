#pragma once

#include "members/core/EditorSettings.h"
#include "storage/core/Table.h"

#include <optional>

namespace tolvane::members {

// The member's history tables that the editor's pages keep.
enum class HistoryKind
{
    Licences,
    Gradings,
    Awards,
};

// What a history page reports: no row to edit, delete or make current, a failed delete, the
// tags that end the count message of invalid entries, and the failed posts.
struct HistoryTexts
{
    QString editNone;
    QString deleteNone;
    QString deleteFailed;
    QString saveInvalidTag;
    QString saveFailed;
    QString updateInvalidTag;
    QString updateFailed;
    QString currentNone;      // licences and gradings
    QString quickCurrentNone; // licences
};
const HistoryTexts &historyTexts(HistoryKind kind, EditorProgram program);

// The bottom panel of a history page: one row of the member's history, added or edited at a
// time, written to its table when the panel is stored. While it is open the member's own
// record can be neither saved nor cancelled.
class HistoryPanel
{
public:
    HistoryPanel(HistoryKind kind, EditorProgram program);

    const Table &table() const { return m_table; }
    // The field of a history row that holds the member number.
    Field memberField() const { return m_memberField; }
    const HistoryTexts &texts() const { return m_texts; }
    bool isOpen() const { return m_row.has_value(); }
    bool isAdding() const { return m_adding; }

    // A new history row of the member, not written yet.
    Row newRow(qint32 member) const;
    void open(const Row &row, bool adding);
    // The open row, into which the page takes its entries.
    Row &row() { return *m_row; }
    void close();

    // Stores the open row once the page has taken its entries: with invalid entries one count
    // message and the panel stays open; otherwise the row is posted and the panel closes, a
    // failed post reported.
    Result<> store(int invalidEntries);
    // Deletes a history row.
    Result<> remove(const Row &row) const;

private:
    Table m_table;
    Field m_memberField;
    const HistoryTexts &m_texts;
    std::optional<Row> m_row;
    bool m_adding = false;
};

} // namespace tolvane::members
