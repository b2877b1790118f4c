/*
 * Builds a section whose header button shows or hides the content area below it. A click on the
 * header goes to onPushButtonFoldClicked, which picks expand or collapse from m_expanded; both
 * change the content's visibility, the flag and the arrow together, so the three stay in step.
 */
#include "toolkit/widgets/ToolPage.h"

#include "toolkit/widgets/ToolBoxButton.h"
#include "toolkit/widgets/ToolBoxContent.h"
#include "toolkit/widgets/ToolBoxIcon.h"

#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
// The expanded state always shows the same arrow, whether fresh or re-expanded.
const QString kDownArrow = QStringLiteral("./res/icon/widget/down-arrow.png");
// Both paths are relative to the process's working directory; if a picture can't be loaded there,
// the arrow stays blank.
const QString kLeftArrow = QStringLiteral("./res/icon/widget/left-arrow.png");
}

ToolPage::ToolPage(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);

    m_header = new ToolBoxButton(QString(), this);
    m_arrow = new ToolBoxIcon(m_header);
    m_arrow->setScaledContents(true);
    auto* headerLayout = new QHBoxLayout(m_header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch pushes the arrow to the right edge of the header.
    headerLayout->addStretch(1);
    headerLayout->addWidget(m_arrow);

    m_content = new ToolBoxContent(this);
    m_contentLayout = new QVBoxLayout(m_content);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header, 0);
    layout->addWidget(m_content, 1);

    setArrow(kDownArrow);
    connect(m_header, &QPushButton::clicked, this, &ToolPage::onPushButtonFoldClicked);
}

void ToolPage::addWidget(const QString& title, QWidget* widget)
{
    m_header->setText(title);
    // A second call replaces the title but puts its widget below the earlier ones, and the layout
    // makes m_content the widget's parent.
    m_contentLayout->addWidget(widget);
}

void ToolPage::expand()
{
    m_content->show();
    m_expanded = true;
    setArrow(kDownArrow);
}

void ToolPage::collapse()
{
    m_content->hide();
    m_expanded = false;
    setArrow(kLeftArrow);
}

void ToolPage::onPushButtonFoldClicked()
{
    if (m_expanded)
        collapse();
    else
        expand();
}

void ToolPage::setArrow(const QString& path)
{
    m_arrowPath = path;
    m_arrow->setPixmap(QPixmap(path));
}
