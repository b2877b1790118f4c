/*
 * Builds a word-wrapped label naming the feature, with an object name for style sheets or lookups.
 */
#include "views/NotBuiltBanner.h"

NotBuiltBanner::NotBuiltBanner(const QString& feature, QWidget* parent)
    : QLabel(tr("Not built yet: %1. The data sources below are what it will show.").arg(feature), parent)
{
    setWordWrap(true);
    setObjectName(QStringLiteral("notBuiltBanner"));
}
