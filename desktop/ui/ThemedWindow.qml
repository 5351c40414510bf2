import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Templates as T

// Base of every window of the program: its background, its standard widgets' palette bound
// to the window's Theme, and the theme switch (0 automatic, 1 light, 2 dark).
Controls.ApplicationWindow {
    id: window
    property int theme: 0
    property bool system_dark: false
    // The window tree's Theme, for the application code.
    readonly property QtObject ui_theme: Theme

    color: Theme.window_background

    palette.window: Theme.window_background
    palette.windowText: Theme.text
    palette.base: Theme.surface
    palette.alternateBase: Theme.surface_alt
    palette.text: Theme.text
    palette.button: Theme.surface
    palette.buttonText: Theme.text
    palette.brightText: "#ffffff"
    palette.highlight: Theme.primary
    palette.highlightedText: "#ffffff"
    palette.placeholderText: Theme.text_muted
    palette.toolTipBase: Theme.dark ? Theme.border : Theme.ink
    palette.toolTipText: "#ffffff"
    palette.mid: Theme.border
    palette.dark: Theme.pressed
    palette.light: Theme.hover

    // The disabled colours are written here rather than bound: Qt 6.4 drops a binding of
    // the disabled group made when the window is built, so the first palette kept the
    // enabled colours for disabled menu entries until the theme changed.
    function apply_theme() {
        Theme.dark = theme === 2 ? true : (theme === 0 ? system_dark : false)
        palette.disabled.text = Theme.disabled
        palette.disabled.windowText = Theme.disabled
        palette.disabled.buttonText = Theme.disabled
    }
    // Qt Quick's file dialog (used without a desktop platform theme) draws its path bar on
    // a fixed white rectangle, its separators and border in the button colour: they take
    // the theme's surface and muted text (the "up" button keeps the surface) when the
    // dialog's popup comes into the window; its chosen file's pale row keeps dark text.
    function theme_path_bar(item) {
        if (item.upButton !== undefined && item.textField !== undefined && item.background) {
            item.background.color = Qt.binding(() => Theme.surface)
            item.palette.button = Qt.binding(() => Theme.text_muted)
            if (item.upButton) item.upButton.palette.button = Qt.binding(() => Theme.surface)
            return true
        }
        for (let i = 0; i < item.children.length; ++i)
            if (theme_path_bar(item.children[i])) return true
        return false
    }
    Connections {
        id: popup_watch
        target: null
        function onChildrenChanged() {
            const layer = popup_watch.target
            for (let i = 0; i < layer.children.length; ++i) {
                const popup = layer.children[i]
                // The chosen file's row is pale: its name keeps the text colour, not white.
                if (window.theme_path_bar(popup) && popup.palette)
                    popup.palette.highlightedText = Qt.binding(() => Theme.text)
            }
        }
    }
    onThemeChanged: apply_theme()
    onSystem_darkChanged: apply_theme()
    Component.onCompleted: {
        apply_theme()
        // The window's popup layer exists once the window does.
        popup_watch.target = T.Overlay.overlay
    }
}
