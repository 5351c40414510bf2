import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls

// The details of the selected finding, at the bottom of the corrections panel: a card with
// the badge, category and severity, the excerpt, the message, up to five suggestions as
// chips that wrap (the chosen one highlighted), the explanation, then the commands, the
// word button for spelling and the way to the previous and next finding. The commands stay
// at the card's foot whatever its height: when the panel gives the card less than it asks
// for, only the part above them scrolls, and the explanation comes last there so that the
// suggestions stay in view. It writes `app.suggestion_index` and fires the details
// callbacks.
Item {
    id: details
    required property QtObject app
    readonly property color secondary: Theme.text_muted
    // What the card asks for: all of it; the least it needs: the header row and the commands.
    readonly property real content_height: 12 + upper.implicitHeight + 8 + footer.implicitHeight + 12
    readonly property real least_height: 12 + header.implicitHeight + 8 + footer.implicitHeight + 12

    Rectangle {
        id: card
        objectName: "details_card"
        width: 316
        height: Math.min(details.height, details.content_height)
        radius: 8
        border.width: 1
        border.color: Theme.border
        color: Theme.surface_alt

        Flickable {
            id: upper_view
            objectName: "details_upper"
            x: 1
            y: 12
            width: 314
            height: Math.max(0, card.height - 12 - 8 - footer.implicitHeight - 12)
            contentWidth: width
            contentHeight: upper.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            Controls.ScrollBar.vertical: Controls.ScrollBar {
                objectName: "details_scroll_bar"
                policy: upper_view.contentHeight > upper_view.height ? Controls.ScrollBar.AlwaysOn
                                                                     : Controls.ScrollBar.AlwaysOff
            }

            ColumnLayout {
                id: upper
                x: 11
                width: 292
                spacing: 8

                RowLayout {
                    id: header
                    objectName: "details_header"
                    spacing: 8
                    Layout.fillWidth: true
                    CategoryBadge {
                        objectName: "details_badge"
                        size: 26
                        category: details.app.diag_category
                        text: details.app.diag_badge
                        Layout.alignment: Qt.AlignTop
                    }
                    ColumnLayout {
                        spacing: 1
                        Layout.fillWidth: true
                        Text {
                            objectName: "details_category"
                            text: details.app.diag_category_name
                            textFormat: Text.PlainText
                            font.weight: Font.DemiBold
                            color: Theme.category_color(details.app.diag_category)
                            Layout.fillWidth: true
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Text {
                            objectName: "details_severity"
                            text: details.app.diag_usage === "" ? details.app.diag_severity_name
                                                                : details.app.diag_severity_name + " · " + details.app.diag_usage
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            color: details.secondary
                            Layout.fillWidth: true
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }

                Rectangle {
                    objectName: "excerpt_box"
                    radius: 4
                    color: Theme.surface
                    Layout.fillWidth: true
                    Layout.preferredHeight: excerpt.height + 12
                    Text {
                        id: excerpt
                        objectName: "details_excerpt"
                        x: 8
                        y: 6
                        width: 276
                        text: "« " + details.app.diag_excerpt + " »"
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: 16
                        color: Theme.text
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                Text {
                    objectName: "details_message"
                    text: details.app.diag_message
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                // "Suggestions :" and one chip per suggestion, wrapping within the 292.
                Flow {
                    objectName: "suggestion_flow"
                    visible: details.app.diag_suggestions.length > 0
                    spacing: 6
                    Layout.fillWidth: true
                    Text {
                        objectName: "suggestions_label"
                        height: 26
                        text: "Suggestions :"
                        textFormat: Text.PlainText
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 11
                        color: details.secondary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Repeater {
                        model: details.app.diag_suggestions
                        AppButton {
                            required property int index
                            required property string modelData
                            objectName: "suggestion_" + index
                            text: modelData
                            checked: index === details.app.suggestion_index
                            height: 26
                            // A label wider than the card is cut with an ellipsis.
                            width: Math.min(292, implicitWidth)
                            // The index is written before the correction is asked for.
                            onClicked: details.app.suggestion_index = index
                            onDouble_clicked: {
                                details.app.suggestion_index = index
                                details.app.apply_correction()
                            }
                        }
                    }
                }

                Loader {
                    objectName: "explanation_slot"
                    active: details.app.diag_explanation !== ""
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: Text {
                        objectName: "details_explanation"
                        width: 292
                        text: details.app.diag_explanation
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: 11
                        color: details.secondary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }

        ColumnLayout {
            id: footer
            objectName: "details_footer"
            x: 12
            y: card.height - 12 - implicitHeight
            width: 292
            spacing: 8

            RowLayout {
                id: commands
                objectName: "command_row"
                spacing: 6
                Layout.fillWidth: true
                // The width beyond the three natural widths, shared equally.
                readonly property real spare: Math.max(0, (292 - 12 - apply.implicitWidth - ignore.implicitWidth
                                                            - ignore_all.implicitWidth) / 3)
                AppButton {
                    id: apply
                    objectName: "apply_button"
                    text: "Corriger"
                    primary: true
                    enabled: details.app.diag_suggestions.length > 0
                    Layout.preferredWidth: implicitWidth + commands.spare
                    onClicked: details.app.apply_correction()
                }
                AppButton {
                    id: ignore
                    objectName: "ignore_button"
                    text: "Ignorer"
                    Layout.preferredWidth: implicitWidth + commands.spare
                    onClicked: details.app.ignore_one()
                }
                AppButton {
                    id: ignore_all
                    objectName: "ignore_all_button"
                    text: "Ignorer tout"
                    Layout.preferredWidth: implicitWidth + commands.spare
                    onClicked: details.app.ignore_all()
                }
            }

            Loader {
                objectName: "word_slot"
                active: details.app.diag_is_spelling
                visible: active
                Layout.minimumHeight: active ? 30 : 0
                sourceComponent: AppButton {
                    objectName: "add_word_button"
                    text: "Ajouter au dictionnaire"
                    width: Math.max(292, implicitWidth)
                    onClicked: details.app.add_to_dictionary()
                }
            }

            RowLayout {
                objectName: "navigation_row"
                spacing: 6
                Layout.fillWidth: true
                AppButton {
                    objectName: "previous_button"
                    text: "◀ Précédent"
                    onClicked: details.app.diag_prev()
                }
                Text {
                    objectName: "details_position"
                    text: details.app.diag_position
                    textFormat: Text.PlainText
                    color: details.secondary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                AppButton {
                    objectName: "next_button"
                    text: "Suivant ▶"
                    onClicked: details.app.diag_next()
                }
            }
        }
    }
}
