import QtQuick
import QtQuick.Controls.Basic as Controls

// The editor's context menu, built once from the ctx_ values the application has just
// written (a snapshot: the indexes it reports refer to the lists it shows) and destroyed
// when it closes. Each entry reports itself through `app.context_activated` with the
// menu's number, which the window uses to ignore a stale menu. It opens below the line it
// was called on, or above it when it does not fit below, and never covers that line: a
// menu taller than both sides gets the larger one and scrolls.
FittedMenu {
    id: menu
    required property QtObject app
    required property int number
    // Room kept between the menu and the window's edges.
    readonly property real edge: 4

    contentItem: ListView {
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: contentHeight > height
        clip: true
        currentIndex: menu.currentIndex
        boundsBehavior: Flickable.StopAtBounds
        Controls.ScrollIndicator.vertical: Controls.ScrollIndicator {}
    }

    // Opens at x on the surface `parent`, beside the line from `top` to `bottom` there.
    function open_beside(x, top, bottom) {
        const window_height = menu.parent.Window.height
        const top_in_window = menu.parent.mapToItem(null, 0, top).y
        const bottom_in_window = menu.parent.mapToItem(null, 0, bottom).y
        const below = window_height - bottom_in_window - edge
        const above = top_in_window - edge
        const wanted = menu.natural_height
        let y = bottom
        if (wanted > below && wanted <= above) {
            y = top - wanted
        } else if (wanted > below) {
            // Neither side holds it all: the larger one, scrolled.
            menu.height = Math.max(below, above)
            if (above > below) y = top - menu.height
        }
        menu.x = x
        menu.y = y
        menu.open()
    }

    // Kinds of entries, as AppWindow::ContextEntry numbers them.
    readonly property int suggestion: 0
    readonly property int ignore: 1
    readonly property int add_kind: 2
    readonly property int lookup: 3
    readonly property int synonym: 4
    readonly property int cut: 5
    readonly property int copy: 6
    readonly property int paste: 7

    Component { id: entry_component; MenuEntry {} }
    Component { id: separator_component; Controls.MenuSeparator {} }
    Component { id: submenu_component; FittedMenu {} }

    function entry(into, node) {
        const item = entry_component.createObject(null, { text: node.title, enabled: node.enabled })
        item.objectName = "ctx_entry_" + into.count
        item.triggered.connect(() => menu.app.context_activated(menu.number, node.kind, node.index))
        into.addItem(item)
    }

    // The entries in tree order with separators, less a separator that would come first,
    // right after another one, or last.
    function collapse(nodes) {
        const kept = []
        for (const node of nodes) {
            if (node.separator && (kept.length === 0 || kept[kept.length - 1].separator)) continue
            kept.push(node)
        }
        if (kept.length > 0 && kept[kept.length - 1].separator) kept.pop()
        return kept
    }

    Component.onCompleted: {
        const suggestions = app.ctx_suggestions
        const synonyms = app.ctx_synonyms
        const nodes = []
        const add = (title, enabled, kind, index) => nodes.push({ title: title, enabled: enabled, kind: kind, index: index })
        const line = () => nodes.push({ separator: true })
        for (let i = 0; i < suggestions.length; ++i) add(suggestions[i], true, suggestion, i)
        line()
        add("Ignorer", app.ctx_has_diag, ignore, 0)
        add("Ajouter au dictionnaire", app.ctx_can_add, add_kind, 0)
        line()
        const tabs = ["Définition", "Synonymes", "Antonymes", "Conjugaison"]
        for (let t = 0; t < tabs.length; ++t) add(tabs[t], app.ctx_has_word, lookup, t)
        // A submenu only while it has entries; otherwise a plain disabled entry.
        if (synonyms.length > 0) nodes.push({ submenu: true, entries: synonyms })
        else add("Remplacer par un synonyme", false, synonym, -1)
        line()
        add("Couper", app.has_selection, cut, 0)
        add("Copier", app.has_selection, copy, 0)
        add("Coller", true, paste, 0)
        for (const node of collapse(nodes)) {
            if (node.separator) {
                menu.addItem(separator_component.createObject(null))
            } else if (node.submenu) {
                const sub = submenu_component.createObject(null, { title: "Remplacer par un synonyme" })
                sub.objectName = "ctx_synonyms"
                for (let s = 0; s < node.entries.length; ++s)
                    entry(sub, { title: node.entries[s], enabled: true, kind: synonym, index: s })
                menu.addMenu(sub)
            } else {
                entry(menu, node)
            }
        }
    }
    onClosed: menu.destroy()
}
