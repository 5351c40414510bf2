import QtQuick
import QtQuick.Layouts

// The main window: tool bar, work row (find bar and editor, corrections panel), status bar.
// Every value comes from the application's bridge `app`; the layout reports the editor
// surface's geometry and focus back to it.
ThemedWindow {
    id: window
    width: 1180
    height: 760
    minimumWidth: 640
    minimumHeight: 420
    title: (app.modified ? "• " : "") + app.document_name + " — Elvarin"
    theme: app.theme
    system_dark: app.system_dark

    readonly property real find_bar_height: !app.find_visible ? 0 : (app.replace_visible ? 84 : 46)

    Item {
        id: content
        objectName: "content"
        anchors.fill: parent

        ColumnLayout {
            objectName: "main_column"
            anchors.fill: parent
            spacing: 0

            Rectangle {
                objectName: "tool_bar"
                color: Theme.window_background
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

                                // Stand-in for the editor's image: the text as it is.
                                Text {
                                    objectName: "editor_text"
                                    x: 14; y: 14
                                    width: surface.width - 28
                                    text: app.editor_text
                                    color: Theme.text
                                    wrapMode: app.wrap_enabled ? Text.Wrap : Text.NoWrap
                                    font.pixelSize: 16
                                }
                                Text {
                                    objectName: "placeholder"
                                    visible: app.text_empty
                                    x: 14; y: 14
                                    text: "Saisissez ou collez votre texte ici…"
                                    color: Theme.text_muted
                                    font.pixelSize: 16
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                }
                                Rectangle {
                                    objectName: "caret"
                                    x: app.caret_x - 0.75
                                    y: app.caret_y
                                    width: 1.5
                                    height: app.caret_height
                                    color: Theme.text
                                    visible: editor_keys.activeFocus && app.caret_on && !app.dialog_visible
                                }
                                Item {
                                    id: editor_keys
                                    objectName: "editor_keys"
                                    anchors.fill: parent
                                    focus: true
                                    onActiveFocusChanged: app.editor_focused = activeFocus
                                    Keys.onPressed: (event) => {
                                        event.accepted = app.editor_key(event.text, event.key, event.modifiers)
                                    }
                                    Accessible.role: Accessible.EditableText
                                    Accessible.name: "Texte à corriger"
                                    Accessible.description: app.status_message
                                }
                            }
                            HScrollBar {
                                objectName: "h_scroll_bar"
                                visible: !app.wrap_enabled
                            }
                        }
                        VScrollBar {
                            objectName: "v_scroll_bar"
                            Layout.fillHeight: true
                        }
                    }
                }
                VSeparator {
                    objectName: "panel_separator"
                    visible: app.panel_visible
                }
                Rectangle {
                    objectName: "panel"
                    visible: app.panel_visible
                    color: Theme.surface
                    Layout.fillHeight: true
                    Layout.minimumWidth: 340
                    Layout.maximumWidth: 340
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

        Item {
            objectName: "dialog_keys"
            x: content.width / 2
            y: content.height / 2
            width: 0
            height: 0
            Keys.onPressed: (event) => { event.accepted = app.dialog_key(event.key) }
        }
    }
    readonly property QtObject app_bridge: app
}
