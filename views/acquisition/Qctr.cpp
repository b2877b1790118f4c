/*
 * Keeps a tree of categories, groups and parameters in step with an XML file and turns its ticked
 * rows into one set-up command. The constructor loads the file and applies it without asking for a
 * confirmation of the new selection; later applies come from the button. An apply checks the
 * function texts, builds the command, asks where needed, refills the channel list, saves the tree
 * and emits axisInit(). m_modelFileSeen holds the shared file's bytes for comparison, m_applied
 * the bytes for the project copy. The context-menu slots act on m_pressedItem, which the press
 * handler sets.
 */
#include "views/acquisition/Qctr.h"

#include "platform/ReplacedFile.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/acquisition/defParaTree.h"
#include "views/paramtree/DialogPara.h"
#include "views/paramtree/ItemSetupCommand.h"
#include "views/paramtree/ParamTreeXml.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTreeWidgetItemIterator>

#include "ui_Qctr.h"

namespace {
// Stored as the type() of the tree's items, which is fixed at construction and chooses the context
// menu in on_tree_itemPressed(). Loaded rows need the same numbers, as a row of another type gets
// no menu.
constexpr int kCategoryType = 0;
constexpr int kGroupType = 1;
constexpr int kParameterType = 2;

QMessageBox::StandardButton prompt(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                   const QString& detail = QString())
{
    QMessageBox box(icon, Qctr::tr("Prompt"), text, buttons, parent);
    if (!detail.isEmpty())
        box.setInformativeText(detail);
    return QMessageBox::StandardButton(box.exec());
}

// The curve's colour is kept as the foreground of column 1, the column that also holds the
// function text. A row without a brush gives black, the colour of a default QBrush.
QColor curveColour(const QTreeWidgetItem* item)
{
    return item->data(1, Qt::ForegroundRole).value<QBrush>().color();
}

// A file that cannot be opened gives a null array, which apply() takes as "nothing to compare" and
// then skips its question about another page.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

Qctr::Qctr(const QString& name, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Qctr)
    , m_name(name.isEmpty() ? QStringLiteral("mv") : name)
{
    ui->setupUi(this);
    iplineEdit = ui->iplineEdit;
    portlineEdit = ui->portlineEdit;
    spinPoints = ui->spinPoints;
    spinTimes = ui->spinTimes;
    tree = ui->tree;
    tabComTp = ui->tabComTp;
    tab_6 = ui->tab_6;
    radioButton = ui->radioButton;
    radioButton_2 = ui->radioButton_2;
    listWidget_Channels = ui->listWidget_Channels;
    pushBtnAxis = ui->pushBtnAxis;
    pushButton_2 = ui->pushButton_2;
    pollInterval = 50;

    ui->comboBaud->setCurrentText(QStringLiteral("115200"));
    // setupUi() connects the on_... slots by name, so setting these values can already run them,
    // and each spin box's slot reads the other one: the pointers above have to be set first. 20
    // per second gives int(1000.0 / 20) = 50 ms, the same as pollInterval.
    spinTimes->setValue(20);
    spinPoints->setValue(10);
    spinPoints->hide();
    ui->pointsLabel->hide();

    tree->setHeaderLabels({tr("Parameter"), tr("Color")});
    tree->setSelectionMode(QAbstractItemView::NoSelection);
    tree->setStyleSheet(QStringLiteral("border: 1px solid #78879b;background-color: #201F1F;"));

    loadConfig();
    // While the constructor runs, the creator has not yet been able to connect to axisInit(); the
    // first command can be read from itemCommand afterwards.
    apply(false);

    tree->setColumnWidth(0, 200);
    tree->setColumnWidth(1, 6);
    tabComTp->tabBar()->hide();
    ui->tabCtr->tabBar()->hide();
    ui->tabCtr->setTabVisible(ui->tabCtr->indexOf(ui->tab_4), false);
    radioButton_2->setEnabled(false);
    radioButton_2->hide();
    spinTimes->setMaximum(100);
}

Qctr::~Qctr()
{
    delete ui;
}

QString Qctr::configPath() const
{
    return QStringLiteral("./config/") + m_name + QStringLiteral(".xml");
}

QByteArray Qctr::readModelFile() const
{
    return readFile(configPath());
}

bool Qctr::loadConfig()
{
    ParamTreeXml xml;
    const bool ok = xml.loadXml(tree, configPath(), true);
    m_loadError = ok ? QString() : xml.errorString();
    // After a failed load the remembered bytes stay as they were. On the first load that is null,
    // so a later apply() does not ask about a change by another page.
    if (ok)
        m_modelFileSeen = readModelFile();
    return ok;
}

void Qctr::saveConfig()
{
    // A tree that failed to load is never written over the model's file; the apply has told the
    // load's error.
    if (tree->topLevelItemCount() == 0)
        return;
    ParamTreeXml xml;
    if (!xml.saveXml(tree, configPath())) {
        // The file is as it was: a full device or a kill inside the write never leaves it half.
        prompt(this, QMessageBox::Warning, tr("Configuration file error!"), QMessageBox::Ok, xml.errorString());
        return;
    }
    // The file is read back so that the remembered bytes are exactly those the next apply() will
    // find. Without this the panel would take its own save for another page's change.
    m_modelFileSeen = readModelFile();
    m_applied = m_modelFileSeen;
}

QStringList Qctr::checkedFunctions() const
{
    QStringList functions;
    // The tick alone decides, whatever the item's type. A group made by onAddGroup() has no check
    // state and therefore reads as unchecked.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->checkState(0) == Qt::Checked)
            functions << (*it)->text(1);
    return functions;
}

QString Qctr::buildItemCommand() const
{
    return ItemSetupCommand::build(checkedFunctions());
}

// Goes through the whole tree before it answers, so that one message names every refused
// parameter. With tell false the refusals go to the log, which keeps a project load free of
// dialogs.
bool Qctr::selectionSendable(bool tell)
{
    QStringList refusals;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->checkState(0) != Qt::Checked)
            continue;
        // Null means the text can be sent; an empty string that is not null would still count as a
        // refusal.
        const QString reason = ItemSetupCommand::unsendableReason((*it)->text(1));
        if (!reason.isNull())
            refusals << tr("The SCPI text of %1 holds %2 and cannot be sent to the analyser.").arg((*it)->text(0), reason);
    }
    if (refusals.isEmpty())
        return true;
    if (tell)
        prompt(this, QMessageBox::Warning, refusals.join(QLatin1Char('\n')));
    else
        qWarning().noquote() << "Parameters not sent:" << refusals;
    return false;
}

void Qctr::fillChannelList()
{
    listWidget_Channels->clear();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->checkState(0) != Qt::Checked)
            continue;
        // Giving the list to the constructor appends the row, so the channels stand in tree order.
        auto* row = new QListWidgetItem((*it)->text(0), listWidget_Channels);
        row->setForeground(curveColour(*it));
        row->setCheckState(Qt::Checked);
    }
}

void Qctr::on_pushBtnAxis_clicked()
{
    apply(true);
}

// The channel list, the file and itemCommand are touched only after the text check and both
// questions have passed, so a refusal or a Cancel leaves the previous state in force.
void Qctr::apply(bool ask)
{
    if (!selectionSendable(true))
        return;
    const QString command = buildItemCommand();
    // Asked only when a command is already in force, so a first apply goes through without it.
    // Closing the box counts as Cancel, since nothing but Ok goes on.
    if (ask && !itemCommand.isEmpty()
        && prompt(this, QMessageBox::Question,
                  tr("The parameter selection has changed, confirm to clear all curves and data?"),
                  QMessageBox::Ok | QMessageBox::Cancel)
            != QMessageBox::Ok)
        return;
    // Another page of the same model may have applied since this one read the file.
    const QByteArray onDisk = readModelFile();
    // Example: pages A and B both read the bytes X, then B applies and the file becomes Y. A's
    // next apply finds Y against its X and asks; once A has saved, it remembers its own bytes and
    // does not ask again.
    if (!m_modelFileSeen.isNull() && !onDisk.isNull() && onDisk != m_modelFileSeen
        && prompt(this, QMessageBox::Question,
                  tr("Another device page of model %1 has changed \"%2\" since this page read it. "
                     "Overwrite it with this page's selection?")
                      .arg(m_name, configPath()),
                  QMessageBox::Ok | QMessageBox::Cancel)
            != QMessageBox::Ok)
        return;
    fillChannelList();
    // An empty selection only warns; the apply still goes on to save and to emit its command.
    // m_loadError is empty after a good load, and the box then shows no detail.
    if (checkedFunctions().isEmpty())
        prompt(this, QMessageBox::Warning, tr("Configuration file error!"), QMessageBox::Ok, m_loadError);
    // A tree that failed to load is never written over the model's file (a failed load keeps what
    // the tree held; an empty tree is not written).
    saveConfig();
    // Set before the signal, so that a directly connected slot that reads itemCommand finds the
    // new one.
    itemCommand = command;
    emit axisInit(command, true);
}

// A copy that does not load or that holds texts which cannot be sent is reported in the log, and
// itemCommand, m_applied and the channel list keep their earlier content.
bool Qctr::loadProjectConfig(const QString& id)
{
    const QString path = QStringLiteral("./tmp/") + id + QStringLiteral(".xml");
    ParamTreeXml xml;
    if (!xml.loadXml(tree, path, true)) {
        qWarning().noquote() << "Project copy of the parameter tree not loaded:" << xml.errorString();
        return true;
    }
    if (!selectionSendable(false))
        return true;
    const QString command = buildItemCommand();
    qDebug().noquote() << command;
    fillChannelList();
    itemCommand = command;
    // Taken from the project's copy, so that the next saveProjectConfig() writes out the selection
    // loaded here. m_modelFileSeen stays, because the model's file was neither read nor written.
    m_applied = readFile(path);
    emit axisInit(command, false);
    return true;
}

bool Qctr::saveProjectConfig(const QString& id)
{
    const QString target = QStringLiteral("./tmp/") + id + QStringLiteral(".xml");
    // Before a successful save or project load the panel has no bytes of its own, and the model's
    // file is copied instead. QFile::copy() fails on an existing target, which agrees with the
    // check below.
    if (m_applied.isEmpty())
        return QFile::copy(configPath(), target);
    // The device's own selection, even when another page of its model has since written the
    // model's file. An existing copy is not replaced.
    if (QFileInfo::exists(target))
        return false;
    QString reason;
    if (!ReplacedFile::writeBytes(target, m_applied, &reason)) {
        qWarning().noquote() << "The project copy" << target << "was not written:" << reason;
        return false;
    }
    return true;
}

void Qctr::on_radioButton_clicked()
{
    tabComTp->setCurrentWidget(ui->tab_5);
}

void Qctr::on_radioButton_2_clicked()
{
    tabComTp->setCurrentWidget(ui->tab_6);
}

void Qctr::on_listWidget_Channels_itemClicked(QListWidgetItem*)
{
}

void Qctr::on_tree_itemClicked(QTreeWidgetItem* item, int column)
{
    if (!item || column < 1 || item->childCount() > 0)
        return;
    const QColor colour =
        QColorDialog::getColor(Qt::green, this, tr("Please select the curve color"), QColorDialog::ShowAlphaChannel);
    // A cancelled dialog returns an invalid colour and the old one stays. The channel list takes
    // over a new colour at the next apply or project load, when it is refilled.
    if (colour.isValid())
        item->setForeground(1, QBrush(colour));
}

void Qctr::on_tree_itemPressed(QTreeWidgetItem* item, int)
{
    if (!item || QApplication::mouseButtons() != Qt::RightButton)
        return;
    // The menu's actions carry no item, so the slots find theirs here. menu.exec() runs the chosen
    // slot before it returns.
    m_pressedItem = item;
    QMenu menu(this);
    switch (item->type()) {
    case kCategoryType:
        connect(menu.addAction(tr("Add Group")), &QAction::triggered, this, &Qctr::onAddGroup);
        break;
    case kGroupType:
        connect(menu.addAction(tr("Add Parameter")), &QAction::triggered, this, &Qctr::onAddParameter);
        connect(menu.addAction(tr("Del Group")), &QAction::triggered, this, &Qctr::onDelGroup);
        break;
    case kParameterType:
        connect(menu.addAction(tr("Edit Parameter")), &QAction::triggered, this, &Qctr::onEditParameter);
        connect(menu.addAction(tr("Del Parameter")), &QAction::triggered, this, &Qctr::onDelParameter);
        break;
    default:
        return;
    }
    menu.exec(QCursor::pos());
}

void Qctr::onAddGroup()
{
    if (!m_pressedItem)
        return;
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Add Group"));
    dialog.setLabelText(tr("Group name:"));
    dialog.setTextValue(QStringLiteral("Channel"));
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setToolTip(tr("Starts with a non-digit, up to 12 characters"));
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(ParamTreeXml::namePattern().pattern() + QLatin1Char('$')), edit));
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.textValue();
    // The validator lets unfinished input stand; only a whole name is taken.
    if (name.isEmpty() || !ParamTreeXml::isAcceptableName(name) || !m_pressedItem)
        return;
    // The constructor appends the group to the pressed category. As no check state is set, the row
    // shows no check box.
    auto* group = new QTreeWidgetItem(m_pressedItem, kGroupType);
    group->setText(0, name);
    group->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    m_pressedItem->setExpanded(true);
}

void Qctr::onAddParameter()
{
    if (!m_pressedItem)
        return;
    DialogPara dialog(this);
    // The item is tested again after the dialog, because exec() runs an event loop in which
    // another slot can set the pointer to null.
    if (dialog.exec() != QDialog::Accepted || !m_pressedItem)
        return;
    // The order is name, function text, colour text, the same as onEditParameter() passes in.
    // value() gives an empty string for an absent entry instead of reading past the end.
    m_dialogValues = dialog.getPara();
    auto* parameter = new QTreeWidgetItem(m_pressedItem, kParameterType);
    parameter->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    parameter->setText(0, m_dialogValues.value(0));
    parameter->setText(1, m_dialogValues.value(1));
    parameter->setForeground(1, QBrush(ParamTreeXml::colourFromText(m_dialogValues.value(2))));
    // Setting a state is what makes the check box appear. Unticked, the new parameter stays out of
    // the command until the user ticks it and applies.
    parameter->setCheckState(0, Qt::Unchecked);
    m_pressedItem->setExpanded(true);
}

void Qctr::onDelGroup()
{
    if (!m_pressedItem)
        return;
    // Deleting a tree item also deletes its children, so a group that still has parameters is
    // refused.
    if (m_pressedItem->childCount() > 0) {
        prompt(this, QMessageBox::Warning, tr("Please delete all parameters in this group and try again!"));
        return;
    }
    // The item takes itself out of the tree when deleted. The pointer must be cleared with it,
    // since the other slots test it for null before use.
    delete m_pressedItem;
    m_pressedItem = nullptr;
}

void Qctr::onEditParameter()
{
    if (!m_pressedItem)
        return;
    DialogPara dialog(this);
    dialog.setPara({m_pressedItem->text(0), m_pressedItem->text(1), ParamTreeXml::colourText(curveColour(m_pressedItem))});
    if (dialog.exec() != QDialog::Accepted || !m_pressedItem)
        return;
    m_dialogValues = dialog.getPara();
    m_pressedItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    // The tick is left as it is, so the new text of a ticked parameter enters the command at the
    // next apply.
    m_pressedItem->setText(0, m_dialogValues.value(0));
    m_pressedItem->setText(1, m_dialogValues.value(1));
    m_pressedItem->setForeground(1, QBrush(ParamTreeXml::colourFromText(m_dialogValues.value(2))));
}

void Qctr::onDelParameter()
{
    // Deleting a null pointer does nothing, so no test is needed here.
    delete m_pressedItem;
    m_pressedItem = nullptr;
}

void Qctr::on_spinPoints_valueChanged(int)
{
    emit spinchanged(spinPoints->value(), 1000.0 / spinTimes->value());
}

void Qctr::on_pushButton_2_clicked()
{
    auto* window = new defParaTree(this);
    // Without this attribute the window does not count when Qt decides whether the last window has
    // been closed.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->show();
}

void Qctr::on_spinTimes_valueChanged(double value)
{
    // The interval is cut to whole milliseconds and emitted in that form: 30 per second gives
    // 33.33, stored and sent as 33.
    pollInterval = int(1000.0 / value);
    emit spinchanged(spinPoints->value(), pollInterval);
}
