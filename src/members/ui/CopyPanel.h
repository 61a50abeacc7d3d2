#pragma once

#include "members/core/EditorSettings.h"
#include "members/core/MemberCopy.h"
#include "members/core/MemberRecords.h"

#include <QGroupBox>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace tolvane::members {

// "COPYING MEMBER RECORD": the current member's values and a tick for each part the new member
// shares (and at the desk the new member's sports licence).
class CopyPanel : public QGroupBox
{
    Q_OBJECT

public:
    CopyPanel(const MemberEditorSettings &settings, QWidget *parent = nullptr);

    // Shows the member to copy, every box ticked.
    void prepare(const Row &source);
    CopyParts parts() const;
    std::optional<FirstLicence> licence() const;

public Q_SLOTS:
    void btnCheckAllClick();
    void btnUncheckAllClick();

Q_SIGNALS:
    void okRequested();
    void cancelRequested();

private:
    void tickAll(bool ticked);

    QList<QPair<QLabel *, Field>> m_values;
    QList<QCheckBox *> m_boxes;
    QLineEdit *m_licenceNumber = nullptr;
    QDateEdit *m_licenceExpiry = nullptr;
};

} // namespace tolvane::members
