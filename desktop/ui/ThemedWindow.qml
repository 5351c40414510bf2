import QtQuick
import QtQuick.Controls.Basic as Controls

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
    onThemeChanged: apply_theme()
    onSystem_darkChanged: apply_theme()
    Component.onCompleted: apply_theme()
}
