/*
 * Builds the communication panel of an instrument page: link fields, display and poll settings,
 * and a tree of measured parameters. The checked tree items are the source of itemCommand, the
 * text that selects what the instrument delivers. User changes rebuild it and are announced by
 * axisInit or spinchanged. Code that fills the tree sets m_filling meanwhile, so that a bulk
 * change does not announce every item. The tree can be kept per project as an XML file under
 * ./tmp.
 */
#include "instrument/Qctr.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const QColor kPalette[] = {QColor(255, 85, 85), QColor(85, 170, 255), QColor(255, 200, 60), QColor(90, 220, 120),
                           QColor(220, 120, 255), QColor(0, 220, 220), QColor(255, 140, 0), QColor(200, 200, 200)};
}

Qctr::Qctr(const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_name(name)
{
    auto* layout = new QVBoxLayout(this);
    tabComTp = new QTabWidget(this);
    layout->addWidget(tabComTp);

    auto* linkPage = new QWidget;
    auto* form = new QFormLayout(linkPage);
    iplineEdit = new QLineEdit(QStringLiteral("192.168.1.100"), linkPage);
    portlineEdit = new QLineEdit(QStringLiteral("30000"), linkPage);
    radioButton = new QRadioButton(tr("Serial"), linkPage);
    radioButton_2 = new QRadioButton(tr("Ethernet"), linkPage);
    // Radio buttons with the same parent exclude each other, so this leaves Serial off.
    radioButton_2->setChecked(true);
    form->addRow(radioButton, radioButton_2);
    form->addRow(tr("IP"), iplineEdit);
    form->addRow(tr("Port"), portlineEdit);
    tabComTp->addTab(new QLabel(tr("Serial link: not available")), tr("Serial"));
    tabComTp->addTab(linkPage, tr("Ethernet"));

    auto* pollPage = new QWidget;
    auto* pollForm = new QFormLayout(pollPage);
    spinPoints = new QSpinBox(pollPage);
    spinPoints->setRange(1, 86400);
    spinPoints->setValue(10);
    spinTimes = new QDoubleSpinBox(pollPage);
    // The range is set before the value, since a new spin box ends at 99.99 and would clip a
    // longer interval.
    spinTimes->setRange(1, 100000);
    spinTimes->setDecimals(1);
    spinTimes->setValue(pollInterval);
    pollForm->addRow(tr("Display span (s)"), spinPoints);
    pollForm->addRow(tr("Poll interval (ms)"), spinTimes);
    layout->addWidget(pollPage);

    tree = new QTreeWidget(this);
    tree->setColumnCount(2);
    tree->setHeaderLabels({tr("Parameter"), tr("Item")});
    layout->addWidget(tree, 1);
    layout->addWidget(new QLabel(tr("Parameter files of the analysers are not built yet; common items are listed.")));
    // The tree and its command are ready before the signals are connected below, so construction
    // announces nothing.
    fillDefaultTree();
    itemCommand = buildItemCommand();

    connect(tree, &QTreeWidget::itemChanged, this, &Qctr::onItemChanged);
    // The signal carries both settings, with 0 for the one that did not change. Both ranges start
    // at 1, so 0 is never a real setting.
    connect(spinPoints, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int v) { emit spinchanged(v, 0); });
    connect(spinTimes, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double v) {
        // The stored interval is a whole number while the signal carries the exact one: 100.5 is
        // stored as 101.
        pollInterval = qRound(v);
        emit spinchanged(0, v);
    });
}

// Adds one checkable row: label and check state in column 0, command code and curve colour in
// column 1. Setting these makes the tree emit itemChanged, so callers hold m_filling.
void Qctr::addParameter(QTreeWidgetItem* group, const QString& label, const QString& code, const QColor& color,
                        bool checked)
{
    auto* item = new QTreeWidgetItem(group, 2);
    item->setText(0, label);
    item->setText(1, code);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    item->setForeground(1, QBrush(color));
}

// Lists five quantities for elements 1 to 4, 20 items in all, with only U1 and I1 checked.
void Qctr::fillDefaultTree()
{
    m_filling = true;
    tree->clear();
    // Counts on across the groups and picks the colour modulo 8: U1 to U4 take entries 0 to 3, I1
    // to I4 take 4 to 7, and P1 starts again at 0.
    int colour = 0;
    const struct {
        const char* group;
        const char* prefix;
        const char* code;
    } groups[] = {{"Voltage", "U", "U"}, {"Current", "I", "I"}, {"Active power", "P", "P"},
                  {"Apparent power", "S", "S"}, {"Frequency", "FU", "FU"}};
    for (const auto& g : groups) {
        auto* group = new QTreeWidgetItem(tree, 1);
        group->setText(0, tr(g.group));
        for (int e = 1; e <= 4; ++e) {
            const bool checked = colour < 8 && e == 1 && (QLatin1String(g.prefix) == QLatin1String("U")
                                                          || QLatin1String(g.prefix) == QLatin1String("I"));
            addParameter(group, QStringLiteral("%1%2").arg(QLatin1String(g.prefix)).arg(e),
                         QStringLiteral("%1,%2").arg(QLatin1String(g.code)).arg(e), kPalette[colour % 8], checked);
            ++colour;
        }
    }
    tree->expandAll();
    m_filling = false;
}

// Numbers the checked items in tree order, starting at 1. With the default tree the result is
// ":NUMERIC:NORMAL:NUMBER 2;:NUMERIC:NORMAL:ITEM1 U,1;ITEM2 I,1;" and a line end. Group rows are
// passed over because they have no check state and so read as unchecked.
QString Qctr::buildItemCommand() const
{
    QStringList codes;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->checkState(0) == Qt::Checked)
            codes << (*it)->text(1);
    }
    QString cmd = QStringLiteral(":NUMERIC:NORMAL:NUMBER %1;:NUMERIC:NORMAL:").arg(codes.size());
    for (int k = 0; k < codes.size(); ++k)
        cmd += QStringLiteral("ITEM%1 ").arg(k + 1) + codes.at(k) + QLatin1Char(';');
    return cmd + QStringLiteral("\r\n");
}

void Qctr::onItemChanged(QTreeWidgetItem*, int column)
{
    // Only column 0 holds the check box; a change of code or colour does not trigger a rebuild.
    if (m_filling || column != 0)
        return;
    itemCommand = buildItemCommand();
    emit axisInit(itemCommand, true);
}

// The project copy of the tree: one element per parameter with its group, name, code, colour and
// check state.
bool Qctr::loadProjectConfig(const QString& name)
{
    QFile file(QStringLiteral("./tmp/") + name + QStringLiteral(".xml"));
    // Without a project file the tree stays as it is, and that counts as success.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    m_filling = true;
    tree->clear();
    QXmlStreamReader xml(&file);
    QTreeWidgetItem* group = nullptr;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        // Later items go under the group opened last; an item before the first group has no parent
        // and is skipped.
        if (xml.name() == QLatin1String("group")) {
            group = new QTreeWidgetItem(tree, 1);
            group->setText(0, a.value(QLatin1String("name")).toString());
        } else if (xml.name() == QLatin1String("item") && group) {
            addParameter(group, a.value(QLatin1String("name")).toString(), a.value(QLatin1String("code")).toString(),
                         QColor(a.value(QLatin1String("color")).toString()),
                         a.value(QLatin1String("checked")) == QLatin1String("1"));
        }
    }
    tree->expandAll();
    m_filling = false;
    if (xml.hasError())
        return true;
    itemCommand = buildItemCommand();
    // Sent once for the whole tree, with false to tell a loaded selection from a user's click,
    // which sends true.
    emit axisInit(itemCommand, false);
    return true;
}

bool Qctr::saveProjectConfig(const QString& name)
{
    QFile file(QStringLiteral("./tmp/") + name + QStringLiteral(".xml"));
    // An existing file is never overwritten: the call returns false and leaves it untouched. It
    // also returns false when the file cannot be created, for example because ./tmp does not
    // exist.
    if (file.exists() || !file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("parameters"));
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = tree->topLevelItem(g);
        xml.writeStartElement(QStringLiteral("group"));
        xml.writeAttribute(QStringLiteral("name"), group->text(0));
        for (int i = 0; i < group->childCount(); ++i) {
            const QTreeWidgetItem* item = group->child(i);
            xml.writeStartElement(QStringLiteral("item"));
            xml.writeAttribute(QStringLiteral("name"), item->text(0));
            xml.writeAttribute(QStringLiteral("code"), item->text(1));
            // Written as #rrggbb, such as #ff5555 for the first palette colour, a form the QColor
            // constructor reads back in loadProjectConfig().
            xml.writeAttribute(QStringLiteral("color"), item->foreground(1).color().name());
            xml.writeAttribute(QStringLiteral("checked"), item->checkState(0) == Qt::Checked ? "1" : "0");
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return true;
}
