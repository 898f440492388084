/*
 * Shows a line of text in a small window that sizes itself to the text and leaves timing and
 * painting to FadingWindow. ShowFadingHint() starts the cycle and fits the window; when the cycle
 * asks for it to be shown, the base class calls fadeInPosition() with the pointer.
 */
#include "app/frame/HintWindow.h"

#include "core/platform/ChineseFonts.h"
#include "core/workspace/HintPlacement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace album {

namespace {

constexpr int kLabelMargin = 8;
constexpr int kExtraLabelWidth = 5;
constexpr int kCornerEllipse = 3;

QSize primaryScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The fallback gives placement a usable size when there is no primary screen.
    return screen ? screen->size() : QSize(1920, 1080);
}

}  // namespace

HintWindow::HintWindow(Timings timings, QWidget *parent)
    : FadingWindow(timings, kCornerEllipse, parent), m_label(new QLabel(this)), m_screen(primaryScreenSize)
{
    setObjectName(QStringLiteral("TForm30"));
    setWindowTitle(QStringLiteral("提示窗口"));

    QFont font;
    font.setFamilies(chineseFontFamilies(QStringLiteral("宋体")));
    font.setPixelSize(12);
    m_label->setFont(font);
    m_label->setObjectName(QStringLiteral("Label_tishi"));
    // Plain text keeps markup characters in a hint visible as typed.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->move(kLabelMargin, kLabelMargin);
}

void HintWindow::ShowFadingHint(const QString &text)
{
    fadeCycle().start();
    m_label->setText(text);
    m_label->adjustSize();
    // A label measured at 100 x 12 becomes 105 x 12, and the window 121 x 28 with the margin on
    // both sides.
    m_label->resize(m_label->width() + kExtraLabelWidth, m_label->height());
    resizeRounded(QSize(m_label->width() + 2 * kLabelMargin, m_label->height() + 2 * kLabelMargin));
}

void HintWindow::DismissFadingHint() { fadeCycle().dismiss(); }

QString HintWindow::text() const { return m_label->text(); }

void HintWindow::setScreenSource(std::function<QSize()> screen) { m_screen = std::move(screen); }

// Size and screen are read at each placement, so the current text's size counts.
QPoint HintWindow::fadeInPosition(QPoint pointer) const { return fadingHintPosition(pointer, size(), m_screen()); }

}  // namespace album
