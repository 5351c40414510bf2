import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls

// "Intégration": the maker's products found on this computer, one row each, and a new
// detection on demand.
ColumnLayout {
    spacing: 8

    RowLayout {

        Layout.fillHeight: false
        spacing: 8
        Text {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: "Produits Ormane compatibles trouvés sur cet ordinateur. Cocher une case active l'intégration ; la décocher la retire. Si un produit installé n'est pas trouvé, « Parcourir… » permet de l'indiquer."
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AppButton {
            objectName: "refresh"
            text: "Détecter à nouveau"
            Layout.fillHeight: true
            onClicked: bridge.integration_refresh()
        }
    }
    Text {
        objectName: "integration_message"
        Layout.fillWidth: true
        visible: bridge.integration_message !== ""
        text: bridge.integration_message
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Controls.ScrollView {
        id: scroll
        objectName: "products"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 50
        Layout.minimumWidth: 50
        contentWidth: availableWidth
        clip: true
        Column {
            width: scroll.availableWidth
            Repeater {
                model: bridge.integration_rows
                IntegrationProductRow { width: scroll.availableWidth - 14 }
            }
        }
    }
}
