#include "app/ui/dialogs/about_box.h"

#include "app/ui/dialogs/shaft_picture.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace quarn {

namespace {

QLabel* linkLabel(const QString& text, const QString& hint, QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()), parent);
    label->setToolTip(hint);
    label->setCursor(Qt::PointingHandCursor);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return label;
}

QPixmap programIcon()
{
    QPixmap icon(64, 64);
    icon.fill(Qt::white);
    QPainter painter(&icon);
    DrawShaftIllustration(painter, QRectF(-28, 0, 120, 64));
    painter.setPen(QColor(90, 90, 90));
    painter.drawRect(icon.rect().adjusted(0, 0, -1, -1));
    return icon;
}

}  // namespace

TAboutBox::TAboutBox(IDialogPrompts& prompts, const QString& version, const QString& releaseDate, QWidget* parent)
    : QDialog(parent), fPrompts(prompts)
{
    setWindowTitle(QStringLiteral("About QUARN"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(programIcon());
    icon->setAlignment(Qt::AlignTop);
    top->addWidget(icon);

    auto* texts = new QVBoxLayout;
    auto* product = new QLabel(QStringLiteral("QUARN"), this);
    QFont big = product->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    product->setFont(big);
    texts->addWidget(product);
    texts->addWidget(new QLabel(QStringLiteral("Version ") + version, this));
    auto* description = new QLabel(QStringLiteral("A program for analyzing the axial capacity and short-term "
                                                  "settlement of drilled shafts under axial loading."),
                                   this);
    description->setWordWrap(true);
    description->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('n')) * 44);
    texts->addWidget(description);
    auto* release = new QHBoxLayout;
    release->addWidget(new QLabel(QStringLiteral("Current Release Date:"), this));
    release->addWidget(new QLabel(releaseDate, this));
    release->addStretch(1);
    texts->addLayout(release);
    fMail = linkLabel(QString::fromLatin1(kSupportAddress), QStringLiteral("Click to send an email to Tamrix Support"),
                      this);
    fWeb = linkLabel(QString::fromLatin1(kWebPage),
                     QStringLiteral("Click to Open Tamrix Web Page using the Default Internet Browser"), this);
    texts->addWidget(fMail);
    texts->addWidget(fWeb);
    top->addLayout(texts, 1);
    layout->addLayout(top);

    auto* buttons = new QHBoxLayout;
    fOk = new QPushButton(QStringLiteral("OK"), this);
    fOk->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(fOk);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(fOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(fMail, &QLabel::linkActivated, this, [this] { OpenMail(); });
    connect(fWeb, &QLabel::linkActivated, this, [this] { OpenWebPage(); });
}

void TAboutBox::OpenMail() { fPrompts.OpenLink(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(kSupportAddress))); }

void TAboutBox::OpenWebPage() { fPrompts.OpenLink(QUrl(QString::fromLatin1(kWebPage))); }

}  // namespace quarn
