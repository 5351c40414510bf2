pragma Singleton
import QtQuick

// Colours and sizes of one window tree. A singleton exists once per QML engine, and every
// window tree has its own engine, so each window switches palettes on its own.
QtObject {
    // Written only by the window's apply_theme().
    property bool dark: false

    // Colours that follow the dark switch.
    readonly property color window_background: dark ? "#1e1f22" : "#f7f7f5"
    readonly property color surface: dark ? "#26272b" : "#ffffff"
    readonly property color surface_alt: dark ? "#2d2e33" : "#efefec"
    readonly property color border: dark ? "#3a3b40" : "#dadad5"
    readonly property color hover: dark ? "#34353b" : "#ecece8"
    readonly property color pressed: dark ? "#3e3f45" : "#e0e0db"
    readonly property color selected: dark ? "#3b2b1c" : "#fff1e3"
    readonly property color text: dark ? "#e6e6e3" : "#23252a"
    readonly property color text_muted: dark ? "#a8aaad" : "#6b6e73"
    // Labels and icons of what cannot be used now: dimmed, yet at least 4.5:1 on every
    // ground they sit on (surface, window, surface_alt of a disabled button, hover), as
    // what cannot be used must still be read.
    readonly property color disabled: dark ? "#a2a4a7" : "#62656a"
    // A primary button that cannot be used now: its fill, and a label over 5:1 on it.
    readonly property color disabled_fill: dark ? "#3e3f45" : "#dcdcd7"
    readonly property color disabled_fill_text: dark ? "#b4b6b9" : "#55585d"
    readonly property color caret: dark ? "#ffb066" : "#c85a00"
    readonly property color spelling: dark ? "#ff6b6b" : "#d32f2f"
    readonly property color grammar: dark ? "#6ea8ff" : "#1e63d6"
    readonly property color typography: dark ? "#f2b713" : "#c77700"
    readonly property color style: dark ? "#5bc48a" : "#2e7d4f"
    readonly property color regional: dark ? "#c58af0" : "#8e44ad"

    // The same in both palettes.
    readonly property color primary: "#f26f00"
    readonly property color primary_pressed: "#c85a00"
    readonly property color focus: "#f26f00"
    readonly property color accent: "#f2b713"
    readonly property color ink: "#23252a"
    readonly property color neutral: "#b7b9ba"
    readonly property int font_small: 11
    readonly property int font_normal: 13
    readonly property int font_large: 16
    readonly property int font_title: 20
    readonly property int radius: 6

    // Colour of a finding category (0 spelling, 1 grammar, 2 typography, 3 style, anything
    // else regional). A QML function, so that bindings calling it follow the dark switch.
    function category_color(category) {
        if (category === 0) return spelling
        if (category === 1) return grammar
        if (category === 2) return typography
        if (category === 3) return style
        return regional
    }
}
