/*
 * Turns a docking arrangement into XML, compressed if so configured, and builds it up again.
 * Saving walks the splitter tree down to its areas and docks, then lists the auto-hidden docks.
 * Restoring parses the whole state into plain nodes first, so that unreadable data is refused
 * before any dock has moved. After that it detaches all docks, swaps the root splitter, lets
 * Builder recreate the tree from existing docks matched by object name, and sets the splitter
 * sizes last. No dock is created or deleted on the way.
 */
#include "libs/docking/DockStateSerializer.h"

#include "libs/docking/AutoHideDockContainer.h"
#include "libs/docking/DockAreaWidget.h"
#include "libs/docking/DockManager.h"
#include "libs/docking/DockSplitter.h"
#include "libs/docking/DockWidget.h"

#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zlib.h>

#include <vector>

namespace ads {

namespace {

const char* const rootTag = "DockingState";
constexpr int formatVersion = 1;
// A real arrangement nests splitters a few levels deep and takes a few kilobytes of XML; the
// limits keep a damaged or hostile state from exhausting the stack or the memory.
constexpr int maxDepth = 32;
constexpr qsizetype maxXmlBytes = 1 << 20;

struct DockEntry {
    QString name;
    bool closed = false;
};

// One level of the parsed tree. isSplitter decides which fields count: orientation, sizes and
// children for a splitter, docks and current for an area.
struct Node {
    bool isSplitter = false;
    Qt::Orientation orientation = Qt::Horizontal;
    QList<int> sizes;
    // A std::vector may be declared while Node is still incomplete, which this recursive type
    // depends on.
    std::vector<Node> children;
    QList<DockEntry> docks;
    QString current;
};

struct AutoHideEntry {
    DockEntry dock;
    SideBarLocation side = SideBarLeft;
    int size = -1;
};

const char* sideName(SideBarLocation side)
{
    switch (side) {
    case SideBarTop: return "top";
    case SideBarRight: return "right";
    case SideBarBottom: return "bottom";
    default: return "left";
    }
}

// Compares against sideName instead of keeping a second table, so writing and reading cannot drift
// apart. An unknown word leaves side unchanged.
bool parseSide(const QString& text, SideBarLocation* side)
{
    const SideBarLocation all[] = {SideBarTop, SideBarLeft, SideBarRight, SideBarBottom};
    for (SideBarLocation s : all) {
        if (text == QLatin1String(sideName(s))) {
            *side = s;
            return true;
        }
    }
    return false;
}

void writeDock(QXmlStreamWriter& xml, const CDockWidget* dock)
{
    xml.writeStartElement(QStringLiteral("Dock"));
    xml.writeAttribute(QStringLiteral("name"), dock->objectName());
    xml.writeAttribute(QStringLiteral("closed"), dock->isClosed() ? QStringLiteral("1") : QStringLiteral("0"));
    xml.writeEndElement();
}

// Recurses depth first, so children are written in splitter order. The reader matches sizes to
// children by that same position.
void writeTree(QXmlStreamWriter& xml, QWidget* w)
{
    if (auto* area = qobject_cast<CDockAreaWidget*>(w)) {
        xml.writeStartElement(QStringLiteral("Area"));
        if (CDockWidget* current = area->currentDockWidget())
            xml.writeAttribute(QStringLiteral("current"), current->objectName());
        for (CDockWidget* d : area->dockWidgets())
            writeDock(xml, d);
        xml.writeEndElement();
        return;
    }
    auto* splitter = qobject_cast<CDockSplitter*>(w);
    if (!splitter)
        return;
    xml.writeStartElement(QStringLiteral("Splitter"));
    xml.writeAttribute(QStringLiteral("orientation"),
                       splitter->orientation() == Qt::Horizontal ? QStringLiteral("h") : QStringLiteral("v"));
    QStringList sizes;
    // One number per child, such as "300,500" for two areas. QSplitter reports 0 for a hidden
    // child.
    for (int s : splitter->sizes())
        sizes.append(QString::number(s));
    xml.writeAttribute(QStringLiteral("sizes"), sizes.join(QLatin1Char(',')));
    for (int i = 0; i < splitter->count(); ++i)
        writeTree(xml, splitter->widget(i));
    xml.writeEndElement();
}

bool readDock(QXmlStreamReader& xml, DockEntry* entry)
{
    // The attributes must be read before skipCurrentElement, which moves the reader past the end
    // tag so that the caller's loop continues with the next sibling. A missing name fails here,
    // and that makes the whole state unreadable.
    entry->name = xml.attributes().value(QStringLiteral("name")).toString();
    entry->closed = xml.attributes().value(QStringLiteral("closed")) == QLatin1String("1");
    xml.skipCurrentElement();
    return !entry->name.isEmpty();
}

bool readNode(QXmlStreamReader& xml, Node* node, int depth, QString* error);

bool readSplitter(QXmlStreamReader& xml, Node* node, int depth, QString* error)
{
    // The root is at depth 1, so 32 nested levels pass and the 33rd is refused before the
    // recursion goes further.
    if (depth > maxDepth) {
        *error = QStringLiteral("the dock layout nests deeper than %1 levels").arg(maxDepth);
        return false;
    }
    node->isSplitter = true;
    const QStringView o = xml.attributes().value(QStringLiteral("orientation"));
    if (o != QLatin1String("h") && o != QLatin1String("v"))
        return false;
    node->orientation = o == QLatin1String("h") ? Qt::Horizontal : Qt::Vertical;
    const QString sizes = xml.attributes().value(QStringLiteral("sizes")).toString();
    // "300,500" gives two sizes, while "300,-1" or "300,x" refuses the state. A missing attribute
    // gives an empty list. The count is not compared with the children here; Builder copes with a
    // mismatch.
    for (const QString& part : sizes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = part.toInt(&ok);
        if (!ok || v < 0)
            return false;
        node->sizes.append(v);
    }
    while (xml.readNextStartElement()) {
        Node child;
        if (!readNode(xml, &child, depth + 1, error))
            return false;
        node->children.push_back(std::move(child));
    }
    // readNextStartElement returns false both at the end tag and on broken XML, so the error flag
    // has to tell the two apart.
    return !xml.hasError();
}

bool readArea(QXmlStreamReader& xml, Node* node)
{
    node->current = xml.attributes().value(QStringLiteral("current")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("Dock"))
            return false;
        DockEntry entry;
        if (!readDock(xml, &entry))
            return false;
        node->docks.append(entry);
    }
    return !xml.hasError();
}

bool readNode(QXmlStreamReader& xml, Node* node, int depth, QString* error)
{
    if (xml.name() == QLatin1String("Splitter"))
        return readSplitter(xml, node, depth, error);
    if (xml.name() == QLatin1String("Area"))
        return readArea(xml, node);
    return false;
}

struct Parsed {
    Node root;
    bool hasRoot = false;
    QList<AutoHideEntry> autoHide;
};

// The XML of a state: as it stands, or expanded from the compressed form (qCompress's: the
// expected size in four big-endian bytes, then a zlib stream). Expanding stops at maxXmlBytes.
bool stateXml(const QByteArray& state, QByteArray* xml, QString* error)
{
    // Trimming serves the test alone. Compressed data cannot be taken for XML: a size within the
    // limit has a zero as the first of its four bytes.
    if (state.trimmed().startsWith('<')) {
        *xml = state;
        return true;
    }
    if (state.size() <= 4)
        return false;
    // Zeroed fields make zlib use its default allocator.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(state.constData() + 4));
    stream.avail_in = uInt(state.size() - 4);
    QByteArray out;
    char chunk[16384];
    int result = Z_OK;
    // Each pass yields at most 16384 bytes, and the limit is tested before they are appended. The
    // size stated in the header is not consulted, so a false value there cannot get round the
    // limit.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        const qsizetype produced = qsizetype(sizeof chunk - stream.avail_out);
        if (out.size() + produced > maxXmlBytes) {
            *error = QStringLiteral("the dock layout expands to more than %1 bytes").arg(maxXmlBytes);
            inflateEnd(&stream);
            return false;
        }
        out.append(chunk, produced);
        if (result == Z_BUF_ERROR && stream.avail_in == 0)
            break;  // the stream ends early
    }
    inflateEnd(&stream);
    // zlib reports Z_STREAM_END after the checksum has matched, so cut off or damaged data is
    // refused here.
    if (result != Z_STREAM_END || out.isEmpty())
        return false;
    *xml = out;
    return true;
}

bool parse(const QByteArray& data, int version, Parsed* out, QString* error)
{
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String(rootTag))
        return false;
    bool ok = false;
    // A missing version converts to 0, which would match a requested version 0; ok tells the two
    // cases apart.
    if (xml.attributes().value(QStringLiteral("version")).toInt(&ok) != version || !ok)
        return false;
    if (xml.attributes().value(QStringLiteral("format")).toInt() != formatVersion)
        return false;
    while (xml.readNextStartElement()) {
        // A second top-level splitter fails this condition and ends in the last branch, which
        // refuses the state.
        if (xml.name() == QLatin1String("Splitter") && !out->hasRoot) {
            if (!readSplitter(xml, &out->root, 1, error))
                return false;
            out->hasRoot = true;
        } else if (xml.name() == QLatin1String("AutoHide")) {
            AutoHideEntry entry;
            if (!parseSide(xml.attributes().value(QStringLiteral("side")).toString(), &entry.side))
                return false;
            entry.size = xml.attributes().value(QStringLiteral("size")).toInt();
            // An AutoHide element carries the dock's name and closed state itself, so readDock can
            // read it like a Dock. Side and size have to be taken first, since the reader is past
            // the element afterwards.
            if (!readDock(xml, &entry.dock))
                return false;
            out->autoHide.append(entry);
        } else {
            return false;
        }
    }
    return !xml.hasError() && out->hasRoot;
}

} // namespace

CDockAreaWidget* CDockStateSerializer::newArea(CDockManager* manager)
{
    return manager->newArea();
}

void CDockStateSerializer::placeAtSide(CDockManager* manager, CDockAreaWidget* area)
{
    manager->insertAreaAtSide(area, RightDockWidgetArea);
}

void CDockStateSerializer::setClosed(CDockWidget* dock, bool closed)
{
    dock->setClosedState(closed);
}

// Creates splitters and areas from parsed nodes and fills them with existing docks. It remembers
// in used which docks have a place, and restore reads that set to find the ones left over.
class CDockStateSerializer::Builder
{
public:
    Builder(CDockManager* m, const QMap<QString, CDockWidget*>& docks)
        : manager(m)
        , byName(docks)
    {
    }

    // Hands out each dock at most once. If a state names a dock twice, the first place wins and
    // the second gets null, as does an unknown name.
    CDockWidget* take(const DockEntry& entry)
    {
        CDockWidget* d = byName.value(entry.name);
        if (!d || used.contains(d))
            return nullptr;
        used.insert(d);
        return d;
    }

    // Builds the children of a splitter node into splitter; returns whether anything was built.
    bool fill(CDockSplitter* splitter, const Node& node)
    {
        QList<int> sizes;
        for (size_t i = 0; i < node.children.size(); ++i) {
            const Node& child = node.children[i];
            QWidget* built = nullptr;
            if (child.isSplitter) {
                auto* inner = new CDockSplitter(child.orientation);
                splitter->addWidget(inner);
                if (fill(inner, child)) {
                    built = inner;
                } else {
                    // Taken out of the outer splitter before it is deleted, so that the count
                    // below leaves it out.
                    inner->setParent(nullptr);
                    delete inner;
                }
            } else {
                built = buildArea(splitter, child);
            }
            if (built)
                sizes.append(node.sizes.value(int(i), -1));
        }
        // An empty splitter is deleted by the caller, so it must not wait for its sizes.
        if (splitter->count() > 0 && !sizes.contains(-1) && sizes.size() == splitter->count())
            pendingSizes.append({splitter, sizes});
        return splitter->count() > 0;
    }

    QWidget* buildArea(CDockSplitter* splitter, const Node& node)
    {
        // The docks are collected before an area is created, so an area whose docks are all
        // unknown leaves no empty widget behind.
        QList<QPair<CDockWidget*, bool>> found;
        for (const DockEntry& e : node.docks) {
            if (CDockWidget* d = take(e))
                found.append({d, e.closed});
        }
        if (found.isEmpty())
            return nullptr;
        CDockAreaWidget* area = CDockStateSerializer::newArea(manager);
        splitter->addWidget(area);
        for (const auto& [dock, closed] : found) {
            // The central dock is opened even if the state lists it as closed.
            CDockStateSerializer::setClosed(dock, closed && !dock->isCentralWidget());
            area->insertDockWidget(-1, dock, false);
        }
        // The name may be empty, or belong to a dock that was placed elsewhere, so it counts only
        // if the dock is in this area.
        if (CDockWidget* current = byName.value(node.current); current && area->indexOf(current) >= 0)
            area->setCurrentDockWidget(current);
        return area;
    }

    void applySizes()
    {
        for (const auto& [splitter, sizes] : pendingSizes)
            splitter->setSizes(sizes);
    }

    CDockManager* manager;
    QMap<QString, CDockWidget*> byName;
    QSet<CDockWidget*> used;
    QList<QPair<CDockSplitter*, QList<int>>> pendingSizes;
};

QByteArray CDockStateSerializer::save(const CDockManager* manager, int version)
{
    QByteArray data;
    QXmlStreamWriter xml(&data);
    xml.setAutoFormatting(CDockManager::testConfigFlag(CDockManager::XmlAutoFormattingEnabled));
    xml.writeStartDocument();
    xml.writeStartElement(QLatin1String(rootTag));
    xml.writeAttribute(QStringLiteral("version"), QString::number(version));
    xml.writeAttribute(QStringLiteral("format"), QString::number(formatVersion));
    writeTree(xml, manager->rootSplitter());
    for (CAutoHideDockContainer* c : manager->autoHideWidgets()) {
        if (!c->dockWidget())
            continue;
        xml.writeStartElement(QStringLiteral("AutoHide"));
        xml.writeAttribute(QStringLiteral("side"), QLatin1String(sideName(c->sideBarLocation())));
        xml.writeAttribute(QStringLiteral("size"), QString::number(c->size()));
        xml.writeAttribute(QStringLiteral("name"), c->dockWidget()->objectName());
        xml.writeAttribute(QStringLiteral("closed"), c->dockWidget()->isClosed() ? QStringLiteral("1")
                                                                                 : QStringLiteral("0"));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // The form is recognised from the data on reading, so states saved under either setting stay
    // readable after the flag changes.
    if (CDockManager::testConfigFlag(CDockManager::XmlCompressionEnabled))
        return qCompress(data, 9);
    return data;
}

// Returns false only for a state that breaks the size or nesting limit, with the reason in error
// if given. Empty or otherwise unreadable data returns true, so this does not replace the checks
// in restore.
bool CDockStateSerializer::checkLimits(const QByteArray& state, QString* error)
{
    QString reason;
    QByteArray xmlData;
    if (!state.isEmpty() && stateXml(state, &xmlData, &reason)) {
        QXmlStreamReader xml(xmlData);
        // One entry per open element, telling whether its end tag closes a splitter. The count is
        // thus of splitters open at once: forty side by side under the root reach 2, while 33
        // inside each other are refused. The loop keeps its own stack and does not recurse.
        std::vector<bool> splitterAt;
        int splitters = 0;
        while (!xml.atEnd() && reason.isEmpty()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                splitterAt.push_back(xml.name() == QLatin1String("Splitter"));
                if (splitterAt.back() && ++splitters > maxDepth)
                    reason = QStringLiteral("the dock layout nests deeper than %1 levels").arg(maxDepth);
            } else if (token == QXmlStreamReader::EndElement && !splitterAt.empty()) {
                splitters -= splitterAt.back() ? 1 : 0;
                splitterAt.pop_back();
            }
        }
    }
    if (reason.isEmpty())
        return true;
    if (error)
        *error = reason;
    return false;
}

bool CDockStateSerializer::restore(CDockManager* manager, const QByteArray& state, int version)
{
    if (state.isEmpty())
        return false;
    QString error;
    QByteArray xmlData;
    // Both steps work on local data, so a failure up to here leaves the manager as it was.
    if (!stateXml(state, &xmlData, &error))
        return false;
    Parsed parsed;
    if (!parse(xmlData, version, &parsed, &error))
        return false;

    // Take every dock out of the old arrangement, then throw the old tree away.
    const QList<CDockWidget*> all = manager->allDockWidgets();
    for (CDockWidget* d : all)
        manager->detachDockWidget(d);
    auto* root = new CDockSplitter(parsed.root.orientation);
    CDockSplitter* oldRoot = manager->rootSplitter();
    // The new root is in place before the old one goes. The old tree is deleted later from the
    // event loop, as events for its widgets may still be pending.
    manager->replaceRootSplitter(root);
    oldRoot->hide();
    oldRoot->setParent(nullptr);
    oldRoot->deleteLater();
    manager->lastAdded = nullptr;

    CDockStateSerializer::Builder builder(manager, manager->dockWidgetsMap());
    builder.fill(root, parsed.root);

    // Runs after the tree is built, so a dock named in both places stays in the tree and gets no
    // side bar entry.
    for (const AutoHideEntry& entry : parsed.autoHide) {
        if (CDockWidget* d = builder.take(entry.dock)) {
            d->setClosedState(entry.dock.closed);
            manager->createAutoHide(entry.side, d, entry.size);
        }
    }

    // The central dock always has a place; docks the state does not know stay closed beside it.
    CDockWidget* central = manager->centralWidget();
    if (central && !builder.used.contains(central)) {
        central->setClosedState(false);
        CDockAreaWidget* area = manager->newArea();
        area->addDockWidget(central);
        manager->insertAreaAtSide(area, RightDockWidgetArea);
        builder.used.insert(central);
    }
    for (CDockWidget* d : all) {
        if (builder.used.contains(d))
            continue;
        d->setClosedState(true);
        // A leftover dock joins the central dock's area, or else the first area there is. If the
        // arrangement has no area at all, it gets a new one.
        CDockAreaWidget* target = central ? central->dockAreaWidget() : nullptr;
        if (!target && !manager->dockAreas().isEmpty())
            target = manager->dockAreas().constFirst();
        if (target) {
            target->insertDockWidget(-1, d, false);
        } else {
            CDockAreaWidget* area = manager->newArea();
            area->addDockWidget(d);
            manager->insertAreaAtSide(area, RightDockWidgetArea);
        }
    }

    // Waits until the last dock has its place, because areas added after the sizes were set would
    // change the division again.
    builder.applySizes();
    for (CDockAreaWidget* area : manager->dockAreas())
        area->updateAreaVisibility();
    // Comes after the areas, since a splitter's visibility depends on which of its children are
    // hidden.
    manager->updateSplitterVisibility();
    return true;
}

} // namespace ads
