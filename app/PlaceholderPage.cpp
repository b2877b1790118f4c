/*
 * Lays out a bold heading above a wrapped line of text.
 */
#include "app/PlaceholderPage.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString& heading, const QString& text, QWidget* parent)
    : QWidget(parent)
{
    // A QWidget subclass needs this attribute to draw a background set by a style sheet.
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    auto* title = new QLabel(heading, this);
    title->setObjectName(QStringLiteral("placeholderHeading"));
    QFont f = title->font();
    // Scales the inherited size, so 10 points become 16.
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    title->setFont(f);
    auto* line = new QLabel(text, this);
    line->setObjectName(QStringLiteral("placeholderText"));
    line->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(line);
    // The stretch takes the spare height and keeps both labels at the top.
    layout->addStretch(1);
}
