import QtQuick
import QtQuick.Controls.Basic as Controls

// The editor's context menu, built once from the ctx_ values the application has just
// written (a snapshot: the indexes it reports refer to the lists it shows) and destroyed
// when it closes. Each entry reports itself through `app.context_activated` with the
// menu's number, which the window uses to ignore a stale menu.
Controls.Menu {
    id: menu
    required property QtObject app
    required property int number

    // Kinds of entries, as AppWindow::ContextEntry numbers them.
    readonly property int suggestion: 0
    readonly property int ignore: 1
    readonly property int add: 2
    readonly property int lookup: 3
    readonly property int synonym: 4
    readonly property int cut: 5
    readonly property int copy: 6
    readonly property int paste: 7

    Component { id: entry_component; Controls.MenuItem {} }
    Component { id: separator_component; Controls.MenuSeparator {} }
    Component { id: submenu_component; Controls.Menu {} }

    function entry(into, title, enabled, kind, index) {
        const item = entry_component.createObject(null, { text: title, enabled: enabled })
        item.objectName = "ctx_entry_" + into.count
        item.triggered.connect(() => menu.app.context_activated(menu.number, kind, index))
        into.addItem(item)
    }
    function separator() { menu.addItem(separator_component.createObject(null)) }

    Component.onCompleted: {
        const suggestions = app.ctx_suggestions
        const synonyms = app.ctx_synonyms
        for (let i = 0; i < suggestions.length; ++i) entry(menu, suggestions[i], true, suggestion, i)
        separator()
        entry(menu, "Ignorer", app.ctx_has_diag, ignore, 0)
        entry(menu, "Ajouter au dictionnaire", app.ctx_can_add, add, 0)
        separator()
        const tabs = ["Définition", "Synonymes", "Antonymes", "Conjugaison"]
        for (let t = 0; t < tabs.length; ++t) entry(menu, tabs[t], app.ctx_has_word, lookup, t)
        if (synonyms.length > 0) {
            const sub = submenu_component.createObject(null, { title: "Remplacer par un synonyme" })
            for (let s = 0; s < synonyms.length; ++s) entry(sub, synonyms[s], true, synonym, s)
            menu.addMenu(sub)
        } else {
            entry(menu, "Remplacer par un synonyme", false, synonym, -1)
        }
        separator()
        entry(menu, "Couper", app.has_selection, cut, 0)
        entry(menu, "Copier", app.has_selection, copy, 0)
        entry(menu, "Coller", true, paste, 0)
    }
    onClosed: menu.destroy()
}
