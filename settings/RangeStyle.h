#pragma once

#include <QList>

class QWidget;

// The look of a range display: grey while its quantity ranges automatically, cyan otherwise.
namespace RangeStyle {
void apply(const QList<QWidget*>& widgets, bool automatic);
}
