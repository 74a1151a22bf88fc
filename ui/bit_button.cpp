#include "ui/bit_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tellix {
namespace {

// Between the glyph and the caption.
constexpr int kGlyphSpacing = 2;

}  // namespace

BitButton::BitButton(const QIcon& glyph, const QString& caption, QWidget* parent)
    : QPushButton(glyph, caption, parent) {}

void BitButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  const QSize glyphSize = iconSize();
  const int textHeight = fontMetrics().height();
  const int top =
      area.top() + (area.height() - glyphSize.height() - kGlyphSpacing - textHeight) / 2;
  const QPixmap glyph =
      icon().pixmap(glyphSize, devicePixelRatio(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
  painter.drawPixmap(area.center().x() - glyphSize.width() / 2, top, glyph);
  const QRect caption(area.left(), top + glyphSize.height() + kGlyphSpacing, area.width(),
                      textHeight);
  painter.drawItemText(caption, Qt::AlignHCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                       text(), QPalette::ButtonText);
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace tellix
