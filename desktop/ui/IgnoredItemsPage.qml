import QtQuick
import QtQuick.Layouts

// "Mots ignorés": the findings ignored everywhere, "Retirer" for the selected one and
// "Tout effacer", which asks first.
ColumnLayout {
    id: page
    spacing: 8
    // "Tout effacer" was clicked: the question is shown until it is answered.
    property bool confirming: false

    Text {
        Layout.fillWidth: true
        text: "Éléments ignorés avec « Ignorer tout » (même règle et même texte). Ils restent ignorés d'une session à l'autre."
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: 6
        AppButton {
            objectName: "remove_ignored"
            text: "Retirer"
            enabled: bridge.ignored_selected >= 0
            onClicked: bridge.remove_ignored(bridge.ignored_selected)
        }
        AppButton {
            objectName: "clear_ignored"
            text: "Tout effacer"
            enabled: bridge.ignored_items.length > 0 && !page.confirming
            onClicked: page.confirming = true
        }
        Item { Layout.fillWidth: true }
    }
    RowLayout {
        Layout.fillHeight: false
        objectName: "confirm_clear"
        visible: page.confirming
        spacing: 6
        Text {
            Layout.fillWidth: true
            text: bridge.ignored_items.length === 1 ? "Ne plus ignorer l'élément de la liste ?"
                                                    : "Ne plus ignorer les " + bridge.ignored_items.length + " éléments de la liste ?"
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AppButton {
            objectName: "confirm_clear_yes"
            text: "Tout effacer"
            primary: true
            onClicked: {
                page.confirming = false
                bridge.clear_ignored()
            }
        }
        AppButton {
            objectName: "confirm_clear_no"
            text: "Annuler"
            onClicked: page.confirming = false
        }
    }
    WordList {
        id: items
        objectName: "ignored"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 160
        model: bridge.ignored_items
        onSelectedChanged: bridge.ignored_selected = selected
        Binding { target: items; property: "selected"; value: bridge.ignored_selected }
    }
}
