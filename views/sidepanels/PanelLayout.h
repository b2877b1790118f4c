#pragma once

class QGridLayout;
class QLayout;
class QString;

// The layout metrics of the side panels, read from the application settings: margins are four
// comma-separated numbers (left, top, right, bottom), applied only when exactly four are given;
// spacings are single numbers (0 when missing).
namespace PanelLayout {
void applyMargins(QLayout* layout, const QString& key);
// "ui_porp_content/margins", "ui_porp_content/vspacing" and "ui_porp_content/hspacing".
void applyContentMetrics(QGridLayout* grid);
}
