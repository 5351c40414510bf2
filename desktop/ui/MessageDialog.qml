import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls

// The main window's modal message box over its content area: a scrim that takes every
// pointer press, and a centred card with the title, the message and one button per entry of
// `app.dialog_buttons` (the one Return presses, `app.dialog_default`, accented). A button
// answers with its index through
// `app.dialog_result`; Return and Escape come through the window's dialog key receiver.
// The dialog never hides itself: the application clears `app.dialog_visible`.
// A card taller than the content area stands 20 below its top and scrolls (wheel or scroll
// bar), so that its buttons can always be reached.
Item {
    id: dialog
    required property QtObject app
    readonly property color text_color: Theme.dark ? "#e6e6e3" : "#23252a"

    Rectangle {
        objectName: "dialog_scrim"
        anchors.fill: parent
        color: "#66000000"
    }
    // Presses beside the card reach nothing beneath and do not close the dialog.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: (wheel) => { wheel.accepted = true }
    }
    Flickable {
        id: scroller
        objectName: "dialog_scroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, card.height + 40)
        interactive: card.height + 40 > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Controls.ScrollBar.vertical: Controls.ScrollBar {
            objectName: "dialog_scroll_bar"
            policy: scroller.interactive ? Controls.ScrollBar.AlwaysOn : Controls.ScrollBar.AlwaysOff
        }

        ShadowBox {
            box: Qt.rect(card.x, card.y, card.width, card.height)
            corner_radius: 10
            blur: 16
            alpha: 85
        }
        Rectangle {
            id: card
            objectName: "dialog_card"
            width: Math.min(dialog.width - 40, 460)
            height: column.implicitHeight + 40
            x: (dialog.width - width) / 2
            y: scroller.interactive ? 20 : (dialog.height - height) / 2
            radius: 10
            color: Theme.dark ? "#26272b" : "#ffffff"

            ColumnLayout {
                id: column
                x: 20
                y: 20
                width: card.width - 40
                spacing: 14
                Text {
                    objectName: "dialog_title"
                    text: dialog.app.dialog_title
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: dialog.text_color
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    objectName: "dialog_message"
                    text: dialog.app.dialog_message
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: dialog.text_color
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                RowLayout {
                    objectName: "dialog_buttons"
                    spacing: 8
                    visible: dialog.app.dialog_buttons.length > 0
                    Layout.alignment: Qt.AlignRight
                    Repeater {
                        model: dialog.app.dialog_buttons
                        AppButton {
                            required property int index
                            required property string modelData
                            objectName: "dialog_button_" + index
                            text: modelData
                            primary: index === dialog.app.dialog_default
                            onClicked: dialog.app.dialog_result(index)
                        }
                    }
                }
            }
        }
    }
}
