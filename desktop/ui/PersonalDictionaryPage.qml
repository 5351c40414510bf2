import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls

// "Dictionnaire personnel": the words, a field to add one, "Retirer" for the selected one,
// and the application's refusal in red.
ColumnLayout {
    spacing: 8

    Text {
        Layout.fillWidth: true
        text: "Les mots de cette liste ne sont jamais signalés comme fautes d'orthographe. Ils sont enregistrés dans le fichier personal-dictionary.txt du dossier de configuration."
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: 6
        Controls.TextField {
            objectName: "new_word"
            Layout.fillWidth: true
            Layout.fillHeight: true
            placeholderText: "Nouveau mot"
            text: bridge.new_word
            onTextEdited: bridge.new_word = text
            onAccepted: bridge.add_word(text)
        }
        AppButton {
            objectName: "add"
            text: "Ajouter"
            primary: true
            enabled: bridge.new_word !== ""
            Layout.fillHeight: true
            onClicked: bridge.add_word(bridge.new_word)
        }
        AppButton {
            objectName: "remove"
            text: "Retirer"
            enabled: bridge.word_selected >= 0
            Layout.fillHeight: true
            onClicked: bridge.remove_word(bridge.word_selected)
        }
    }
    Text {
        objectName: "word_message"
        Layout.fillWidth: true
        visible: bridge.word_message !== ""
        text: bridge.word_message
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.spelling
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    WordList {
        id: words
        objectName: "words"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 160
        model: bridge.personal_words
        // A file that cannot be read is not an empty list: the page says so.
        empty_text: bridge.personal_words_notice !== "" ? bridge.personal_words_notice : "(liste vide)"
        onSelectedChanged: bridge.word_selected = selected
        Binding { target: words; property: "selected"; value: bridge.word_selected }
    }
}
