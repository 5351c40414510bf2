import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls

// The corrections panel, the work row's last cell (340 wide, created while
// `app.panel_visible` is true): the header with the title, the busy indicator while the
// engine loads and the analysis state; the category filter; the findings list, or the
// empty state that says why there is none; and the details of the selected finding. It
// reads the panel properties of `app` and fires its panel callbacks; findings are named by
// their key, never by their row.
Rectangle {
    id: panel
    required property QtObject app
    readonly property int row_count: app.diagnostics ? app.diagnostics.count : 0

    color: Theme.surface

    ColumnLayout {
        objectName: "panel_column"
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        RowLayout {
            objectName: "panel_header"
            spacing: 8
            Layout.fillWidth: true
            Layout.fillHeight: false  // a nested layout would stretch with the list
            Text {
                objectName: "panel_title"
                text: "Corrections"
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: Theme.text
                verticalAlignment: Text.AlignVCenter
                Layout.fillHeight: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item { Layout.fillWidth: true; Layout.preferredWidth: 0 }
            Loader {
                objectName: "busy_slot"
                active: !panel.app.engine_ready
                visible: active
                Layout.alignment: Qt.AlignTop
                Layout.minimumWidth: 18
                Layout.maximumWidth: 18
                Layout.preferredWidth: 18
                Layout.minimumHeight: 18
                Layout.maximumHeight: 18
                Layout.preferredHeight: 18
                // The standard spinner asks for far more than 18: the box fixes its size.
                sourceComponent: Item {
                    implicitWidth: 18
                    implicitHeight: 18
                    Controls.BusyIndicator {
                        objectName: "busy_indicator"
                        anchors.fill: parent
                        padding: 0
                        running: true
                    }
                }
            }
            Text {
                objectName: "panel_status"
                text: panel.app.analysis_status
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: Theme.text_muted
                verticalAlignment: Text.AlignVCenter
                // Its whole text when it fits, else cut at the header's end (the reason of a
                // failed engine load is long; the status bar and its tooltip show it whole).
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.preferredWidth: Math.ceil(implicitWidth)
                Layout.maximumWidth: Math.ceil(implicitWidth)
                Layout.fillHeight: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Controls.ComboBox {
            id: filter
            objectName: "category_filter"
            model: panel.app.filter_entries
            Layout.fillWidth: true
            Layout.minimumWidth: Math.max(316, implicitWidth)
            Layout.minimumHeight: Math.max(32, implicitHeight)
            Accessible.role: Accessible.ComboBox
            // New entries (new counts) keep the chosen index, clamped, and fire nothing.
            function follow() { currentIndex = count === 0 ? 0 : Math.min(Math.max(panel.app.filter_index, 0), count - 1) }
            onCountChanged: follow()
            onModelChanged: follow()
            Component.onCompleted: follow()
            Connections {
                target: panel.app
                function onFilter_indexChanged() { filter.follow() }
            }
            onActivated: (index) => {
                panel.app.filter_index = index
                panel.app.filter_changed(index)
            }
        }

        Item {
            objectName: "list_area"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Up to three rows, never less than 120: the list stays of use beside a tall card.
            Layout.minimumHeight: Math.max(120, Math.min(panel.row_count, 3) * 52)

            Loader {
                objectName: "empty_slot"
                anchors.fill: parent
                active: panel.row_count === 0
                sourceComponent: Item {
                    objectName: "empty_state"
                    Column {
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Image {
                            objectName: "empty_icon"
                            width: parent.width
                            height: 34
                            fillMode: Image.PreserveAspectFit
                            sourceSize: Qt.size(34, 34)
                            readonly property color tint: !panel.app.engine_ready ? "#b7b9ba"
                                                                                  : (Theme.dark ? "#5bc48a" : "#2e7d4f")
                            source: "image://tinted/coche/" + tint.toString().substring(1)
                            Accessible.role: Accessible.Graphic
                        }
                        Text {
                            objectName: "empty_message"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            color: Theme.text_muted
                            text: !panel.app.engine_ready ? "Chargement des dictionnaires…"
                                : panel.app.text_empty ? "Le document est vide."
                                : panel.app.analysis_status === "Analyse…" ? "Analyse en cours…"
                                : "Aucune correction proposée."
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }
            }

            // Only the rows in view exist (and a few beyond), however many findings.
            ListView {
                id: list
                objectName: "findings_list"
                anchors.fill: parent
                visible: panel.row_count > 0
                clip: true
                model: panel.app.diagnostics
                boundsBehavior: Flickable.StopAtBounds
                reuseItems: true
                Controls.ScrollBar.vertical: Controls.ScrollBar { objectName: "findings_scroll_bar" }
                Accessible.role: Accessible.List
                delegate: DiagItem {
                    required property var model
                    required property int index
                    objectName: "finding_row_" + index
                    row: model
                    width: ListView.view.width
                    height: 52
                    selected: model.key === panel.app.selected_diag
                    onClicked: panel.app.diag_selected(model.key)
                }
            }
        }

        Loader {
            id: details_slot
            objectName: "details_slot"
            active: panel.app.has_current_diag
            visible: active
            // Its card's height plus 2, at most 420; at least 140, and never so low that the
            // header row or the commands at the card's foot would be cut. It gives way to
            // the list's three rows in a short panel (a cell that does not fill never
            // shrinks below its preference).
            readonly property real least: item ? Math.max(140, item.least_height + 2) : 0
            readonly property real wanted: item ? Math.max(least, Math.min(420, item.content_height + 2)) : 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: active ? least : 0
            Layout.preferredHeight: wanted
            Layout.maximumHeight: wanted
            sourceComponent: FindingDetails {
                objectName: "finding_details"
                app: panel.app
            }
        }
    }
}
