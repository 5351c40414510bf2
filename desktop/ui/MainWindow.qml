import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls

// The main window: menu bar, tool bar, work row (find bar and editor, corrections panel), status bar,
// and over them the modal dialog and its key receiver. Every value comes from the
// application's bridge `app`; the layout reports the editor surface's geometry and focus
// back to it.
ThemedWindow {
    id: window
    width: 1180
    height: 760
    minimumWidth: 640
    minimumHeight: 420
    title: (app.modified ? "• " : "") + app.document_name + " — Elvarin"
    theme: app.theme
    system_dark: app.system_dark

    readonly property QtObject app_bridge: app
    readonly property real find_bar_height: !app.find_visible ? 0 : (app.replace_visible ? 84 : 46)
    // The context menu opened last from the surface, closed before a new one opens.
    property QtObject open_menu: null

    // Always in the window: the platform offers no native menu bar.
    menuBar: MainMenu {
        objectName: "menu_bar"
        app: window.app_bridge
    }

    Component { id: context_menu_component; ContextMenu {} }

    // The open and save-as dialogs, window-modal, opened and closed by the application.
    DocumentFileDialog {
        id: file_dialog
        objectName: "file_dialog"
        app: window.app_bridge
        parentWindow: window
    }
    Connections {
        target: app
        function onFile_dialog_mode_changed() { file_dialog.follow_mode() }
    }

    function open_context_menu(x, y) {
        const number = app.editor_context(x, y)
        if (number < 0) return
        if (open_menu) open_menu.close()
        open_menu = context_menu_component.createObject(surface, { app: app, number: number })
        open_menu.open_beside(x, app.ctx_line_top, app.ctx_line_bottom)
    }

    Item {
        id: content
        objectName: "content"
        anchors.fill: parent

        ColumnLayout {
            objectName: "main_column"
            anchors.fill: parent
            spacing: 0

            ToolBar {
                objectName: "tool_bar"
                app: window.app_bridge
                z: 1  // its buttons' tooltips hang over the work row
                Layout.fillWidth: true
                Layout.minimumHeight: 46
                Layout.maximumHeight: 46
            }
            Separator { objectName: "upper_separator" }

            RowLayout {
                objectName: "work_row"
                spacing: 0
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    id: editor_column
                    objectName: "editor_column"
                    spacing: 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    FindBar {
                        objectName: "find_bar"
                        app: window.app_bridge
                        Layout.fillWidth: true
                        Layout.minimumHeight: window.find_bar_height
                        Layout.maximumHeight: window.find_bar_height
                    }

                    RowLayout {
                        objectName: "editor_area"
                        spacing: 0
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        ColumnLayout {
                            spacing: 0
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            Rectangle {
                                id: surface
                                objectName: "editor_surface"
                                color: Theme.surface
                                clip: true
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.minimumHeight: 0

                                onWidthChanged: report_geometry()
                                onHeightChanged: report_geometry()
                                function report_geometry() {
                                    const origin = surface.mapToItem(null, 0, 0)
                                    app.editor_origin_x = origin.x
                                    app.editor_origin_y = origin.y
                                    app.editor_width = surface.width
                                    app.editor_height = surface.height
                                }

                                // The editor's image, drawn by the application in device
                                // pixels and shown at the surface's size.
                                Image {
                                    objectName: "editor_image"
                                    width: surface.width
                                    height: surface.height
                                    source: app.editor_image_serial > 0 ? "image://editor/" + app.editor_image_serial : ""
                                    cache: false
                                    smooth: false
                                }
                                Loader {
                                    objectName: "placeholder_slot"
                                    active: app.text_empty
                                    x: 14; y: 14
                                    sourceComponent: Text {
                                        objectName: "placeholder"
                                        text: "Saisissez ou collez votre texte ici, ou ouvrez un fichier (Ctrl+O)."
                                        textFormat: Text.PlainText
                                        font.pixelSize: 15
                                        font.italic: true
                                        color: Theme.dark ? "#a8aaad" : "#6b6e73"
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                    }
                                }
                                Rectangle {
                                    objectName: "caret"
                                    x: app.caret_x - 0.75
                                    y: app.caret_y
                                    width: 1.5
                                    height: app.caret_height
                                    color: Theme.caret
                                    visible: editor_keys.activeFocus && app.caret_on && !app.dialog_visible
                                }
                                // Input layer: the key area holds the editor's focus, the
                                // pointer area inside it turns presses, moves and the wheel
                                // into callbacks (a right press opens the context menu).
                                Item {
                                    id: editor_keys
                                    objectName: "editor_keys"
                                    anchors.fill: parent
                                    focus: true
                                    activeFocusOnTab: true
                                    onActiveFocusChanged: app.editor_focused = activeFocus
                                    Keys.onPressed: (event) => {
                                        event.accepted = app.editor_key(event.text, event.key, event.modifiers)
                                    }
                                    Accessible.role: Accessible.EditableText
                                    Accessible.name: "Texte à corriger"
                                    Accessible.description: app.status_message

                                    MouseArea {
                                        objectName: "editor_pointer"
                                        anchors.fill: parent
                                        acceptedButtons: Qt.AllButtons
                                        hoverEnabled: true
                                        cursorShape: Qt.IBeamCursor
                                        onPressed: (mouse) => {
                                            editor_keys.forceActiveFocus()
                                            app.restart_caret()
                                            if (mouse.button === Qt.LeftButton)
                                                app.editor_mouse_down(mouse.x, mouse.y, (mouse.modifiers & Qt.ShiftModifier) !== 0)
                                            else if (mouse.button === Qt.RightButton)
                                                window.open_context_menu(mouse.x, mouse.y)
                                        }
                                        onReleased: (mouse) => {
                                            if (mouse.button === Qt.LeftButton) app.editor_mouse_up()
                                        }
                                        onPositionChanged: (mouse) => {
                                            if (pressedButtons & Qt.LeftButton) app.editor_mouse_drag(mouse.x, mouse.y)
                                            else app.editor_hover(mouse.x, mouse.y)
                                        }
                                        onWheel: (wheel) => {
                                            app.editor_wheel(wheel.pixelDelta.x !== 0 ? wheel.pixelDelta.x : wheel.angleDelta.x / 2,
                                                             wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 2,
                                                             (wheel.modifiers & Qt.ControlModifier) !== 0)
                                            wheel.accepted = true
                                        }
                                    }
                                }
                                // The finding tooltip: 20 below the pointer, or above it near
                                // the bottom; never past the right edge less 4.
                                Loader {
                                    objectName: "tooltip_slot"
                                    active: app.tooltip_visible
                                    anchors.fill: parent
                                    sourceComponent: Item {
                                        TextMetrics {
                                            id: one_line
                                            font.pixelSize: 12
                                            text: app.tooltip_text
                                        }
                                        ShadowBox {
                                            box: Qt.rect(tooltip.x, tooltip.y, tooltip.width, tooltip.height)
                                            corner_radius: 5
                                            blur: 6
                                            alpha: 64
                                        }
                                        Rectangle {
                                            id: tooltip
                                            objectName: "finding_tooltip"
                                            width: Math.min(Math.ceil(one_line.advanceWidth) + 20, 380)
                                            height: tooltip_text.height + 14
                                            x: Math.min(app.tooltip_x, surface.width - width - 4)
                                            y: app.tooltip_y + 6 > surface.height - height ? app.tooltip_y - height - 26
                                                                                           : app.tooltip_y + 6
                                            radius: 5
                                            color: Theme.dark ? "#3a3b40" : "#23252a"
                                            Text {
                                                id: tooltip_text
                                                x: 10; y: 7
                                                width: tooltip.width - 20
                                                text: app.tooltip_text
                                                textFormat: Text.PlainText
                                                wrapMode: Text.WordWrap
                                                font.pixelSize: 12
                                                color: "#ffffff"
                                                Accessible.role: Accessible.StaticText
                                                Accessible.name: text
                                            }
                                        }
                                    }
                                }
                            }
                            Loader {
                                objectName: "h_scroll_slot"
                                active: !app.wrap_enabled
                                visible: active
                                Layout.fillWidth: true
                                Layout.minimumHeight: 12
                                Layout.maximumHeight: 12
                                sourceComponent: HScrollBar {
                                    objectName: "h_scroll_bar"
                                    content_length: app.h_scroll_content
                                    visible_length: app.h_scroll_visible
                                    offset: app.h_scroll_offset
                                    onScrolled: (position) => app.h_scrolled(position)
                                }
                            }
                        }
                        VScrollBar {
                            objectName: "v_scroll_bar"
                            Layout.fillHeight: true
                            content_length: app.v_scroll_content
                            visible_length: app.v_scroll_visible
                            offset: app.v_scroll_offset
                            onScrolled: (position) => app.v_scrolled(position)
                        }
                    }
                }
                Loader {
                    objectName: "panel_separator_slot"
                    active: app.panel_visible
                    visible: active
                    Layout.fillHeight: true
                    Layout.minimumWidth: 1
                    Layout.maximumWidth: 1
                    sourceComponent: VSeparator { objectName: "panel_separator" }
                }
                Loader {
                    objectName: "panel_slot"
                    active: app.panel_visible
                    visible: active
                    Layout.fillHeight: true
                    Layout.minimumWidth: 340
                    Layout.maximumWidth: 340
                    sourceComponent: CorrectionsPanel {
                        objectName: "panel"
                        app: window.app_bridge
                    }
                }
            }

            Separator { objectName: "lower_separator" }
            StatusBar {
                objectName: "status_bar"
                app: window.app_bridge
                Layout.fillWidth: true
                Layout.minimumHeight: 28
                Layout.maximumHeight: 28
            }
        }

        // The modal dialog stands in a popup of its own above every other one, the file
        // dialogs included, so a question raised while one of them is open is the one seen
        // and the one the pointer reaches.
        Controls.Popup {
            objectName: "dialog_layer"
            parent: content
            x: 0
            y: 0
            z: 1000
            width: content.width
            height: content.height
            padding: 0
            background: null
            modal: false
            dim: false
            focus: true
            closePolicy: Controls.Popup.NoAutoClose
            visible: app.dialog_visible

            contentItem: Loader {
                objectName: "dialog_slot"
                active: app.dialog_visible
                sourceComponent: MessageDialog {
                    objectName: "dialog"
                    app: window.app_bridge
                }
            }
        }

        // The dialog's key receiver: given the focus while a dialog shows, outside every
        // popup, so a file dialog under the question never sees its Return or Escape.
        Item {
            objectName: "dialog_keys"
            x: content.width / 2
            y: content.height / 2
            width: 0
            height: 0
            Keys.onPressed: (event) => { event.accepted = app.dialog_key(event.key) }
        }
    }
}
