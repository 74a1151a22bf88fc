/*
 * Paints the button in layers: the style's bevel, the glyph, the caption, and a focus frame when
 * it has the focus. GlyphTop() centres glyph and caption as one block, captionRect() sits below
 * the glyph, and captionFont() shrinks the font to that rectangle's width. Nothing is cached, so a
 * new size or font takes effect at the next paint.
 */
#include "ui/bit_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tellix {
namespace {

// Between the glyph and the caption.
constexpr int kGlyphSpacing = 2;
// The bevel on each side, which the caption does not cover.
constexpr int kBevelWidth = 2;
// A caption is never drawn smaller than this.
constexpr int kSmallestCaptionPixels = 8;

}  // namespace

BitButton::BitButton(const QIcon& glyph, const QString& caption, QWidget* parent)
    : QPushButton(glyph, caption, parent) {}

int BitButton::GlyphTop() const {
  const int textHeight = fontMetrics().height();
  // With a height of 60, a 32-pixel glyph and 14-pixel text this is (60 - 32 - 2 - 14) / 2 = 6,
  // and the caption starts at 6 + 32 + 2 = 40.
  return (height() - iconSize().height() - kGlyphSpacing - textHeight) / 2;
}

QRect BitButton::captionRect() const {
  return QRect(kBevelWidth, GlyphTop() + iconSize().height() + kGlyphSpacing,
               width() - 2 * kBevelWidth, fontMetrics().height());
}

QFont BitButton::captionFont() const {
  QFont caption = font();
  const int available = captionRect().width();
  const QString shown = QString(text()).remove(QLatin1Char('&'));
  // QFontInfo gives pixels even for a font set in points, where QFont::pixelSize() is -1.
  int pixels = QFontInfo(caption).pixelSize();
  while (QFontMetrics(caption).horizontalAdvance(shown) > available &&
         pixels > kSmallestCaptionPixels)
    caption.setPixelSize(--pixels);
  return caption;
}

void BitButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The bevel alone, since the whole push button control would draw its own icon and text too.
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  const QSize glyphSize = iconSize();
  const QPixmap glyph =
      icon().pixmap(glyphSize, devicePixelRatio(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
  painter.drawPixmap(width() / 2 - glyphSize.width() / 2, GlyphTop(), glyph);
  painter.setFont(captionFont());
  painter.drawItemText(captionRect(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic,
                       palette(), isEnabled(), text(), QPalette::ButtonText);
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace tellix
