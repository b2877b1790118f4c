#pragma once

#include <QString>

class QLayout;
class QFormLayout;
class QGridLayout;

// Layout metrics of "config/app.ini": "<group>/margins" (four comma-separated integers, applied
// only when there are exactly four) and "<group>/vspacing", "<group>/hspacing".
namespace LayoutSettings {
void applyMargins(QLayout* layout, const QString& group);
void applySpacing(QFormLayout* layout, const QString& group);
void applySpacing(QGridLayout* layout, const QString& group);
} // namespace LayoutSettings
