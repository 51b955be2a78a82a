#pragma once
// "Active Curves": chooses the curves that take part in a plot. The flags list holds
// " yes : " or " no  : " per curve beside the names list.

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace quarn {

inline const QString kActiveFlag = QStringLiteral(" yes : ");
inline const QString kInactiveFlag = QStringLiteral(" no  : ");
// " yes : " becomes " no  : ", any other flag " yes : ".
QString ToggledFlag(const QString& flag);

class TfrmActiveLines : public QDialog {
    Q_OBJECT
public:
    TfrmActiveLines(const QStringList& names, QStringList& flags, QWidget* parent = nullptr);

    QListWidget* Lines() const { return fList; }
    // Row i: flag i, three blanks and name i.
    void SetLineNames(int iLines);
    // Toggles the flag of row i and rewrites the row.
    void SetKodeLines(int iLines);
    void ActivateButtonClick();
    void DesactivateButtonClick();
    // The focused row when it alone is selected, else every selected row.
    void ActivateDesactivateButtonClick();

private:
    void setAll(const QString& flag);

    const QStringList& fNames;
    QStringList& fFlags;
    QListWidget* fList;
};

}  // namespace quarn
