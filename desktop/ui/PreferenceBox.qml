import QtQuick
import QtQuick.Controls.Basic as Controls

// A check box linked to the boolean window property `key`: a user's toggle writes it, then
// fires changed_settings.
Controls.CheckBox {
    property string key: ""
    checked: bridge[key]
    onToggled: {
        bridge[key] = checked
        bridge.changed_settings()
    }
}
