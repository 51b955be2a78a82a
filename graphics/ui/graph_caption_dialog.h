#pragma once
// "Graph Caption": the plot's own caption and whether it is drawn above or below the graph.

#include <QDialog>
#include <QString>

class QLineEdit;
class QRadioButton;

namespace quarn {

class TfrmGraphCaption : public QDialog {
    Q_OBJECT
public:
    TfrmGraphCaption(const QString& caption, bool onTop, QWidget* parent = nullptr);

    QLineEdit* Edit() const { return fEdit; }
    QRadioButton* TopButton() const { return fTop; }
    QRadioButton* BottomButton() const { return fBottom; }
    QString Caption() const;
    bool OnTop() const;

private:
    QLineEdit* fEdit;
    QRadioButton* fTop;
    QRadioButton* fBottom;
};

}  // namespace quarn
