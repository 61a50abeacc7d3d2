#pragma once

#include "members/core/EditorSettings.h"
#include "members/core/MemberRecords.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tolvane {
class CurrentRow;
class TCompletingComboBox;
} // namespace tolvane

namespace tolvane::members {

// "Edit Personal": the member's entry fields. Names, addresses, the post code and the e-mail
// address are normalised when the field is left; the town (and at the desk the post code) is
// remembered then.
class MemberPersonalPage : public QWidget
{
    Q_OBJECT

public:
    MemberPersonalPage(CurrentRow &member, const MemberEditorSettings &settings,
                       QWidget *parent = nullptr);

    TCompletingComboBox *townBox() const { return m_town; }
    TCompletingComboBox *postcodeBox() const { return m_postcode; }

    // Fills the county picker from countynames.
    Result<> loadCounties();
    // The town and post-code boxes show the member's fields (editing starts, a copy begins).
    void loadBoxes();
    // Writes the post-code box into the member, as a save does before checking.
    void writePostcode();
    // Colours the checked controls: the bad ones yellow, the others white.
    void markInvalid(const QList<MemberField> &invalid);
    void focusFirstName();
    // Takes the picture file into the member; a file that is no picture is refused.
    void takePicture(const QString &path);

public Q_SLOTS:
    void DBEditFirstnameExit();
    void DBEditSurnameExit();
    void DBEditAddress1Exit();
    void DBEditAddress2Exit();
    void DBEditAddress3Exit();
    void DBEditNextofkinExit();
    void DBEditPostcodeExit();
    void DBEditEmailExit();
    void btnUpdatePictureClick();

private:
    void normaliseField(QLineEdit *edit, Field field, QString (*rule)(const QString &));
    void showCounty();
    void showAgeStatus();

    CurrentRow &m_member;
    const MemberEditorSettings &m_settings;
    QLineEdit *m_firstName;
    QLineEdit *m_surname;
    QLineEdit *m_address1;
    QLineEdit *m_address2;
    TCompletingComboBox *m_town;
    QComboBox *m_county;
    TCompletingComboBox *m_postcode;
    QLineEdit *m_email;
    QLineEdit *m_nextOfKin;
    QDateEdit *m_born;
    QDateEdit *m_joined;
    QRadioButton *m_junior;
    QRadioButton *m_senior;
    QLabel *m_picture;
};

} // namespace tolvane::members
