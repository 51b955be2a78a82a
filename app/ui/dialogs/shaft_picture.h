#pragma once
// The drilled-shaft illustration: a belled shaft with B, Lue, Lle, Bb and Ang dimensioned
// beside a straight shaft with B and Lle, drawn by one routine for any painter.

#include <QWidget>

class QPainter;

namespace quarn {

// Draws the illustration into rect.
void DrawShaftIllustration(QPainter& painter, const QRectF& rect);

class TShaftPicture : public QWidget {
    Q_OBJECT
public:
    explicit TShaftPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {360, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quarn
