// A spin edit as every program places one: named, at its design geometry,
// with its range and its first value, and a hint where the window has one.
#pragma once

#include <QRect>
#include <QSpinBox>
#include <QWidget>

namespace tellix {

QSpinBox* SpinEdit(QWidget* parent, const char* name, const QRect& geometry, int minimum,
                   int maximum, int value, const char* hint = nullptr);

}  // namespace tellix
