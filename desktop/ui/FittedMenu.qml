import QtQuick
import QtQuick.Controls.Basic as Controls

// A menu as wide as its widest entry (the standard one stays 200 wide and cuts titles),
// whose submenu openers are entries like the others, aligned with them.
Controls.Menu {
    id: fitted
    // The height of all its entries, known as soon as they are added (the list inside the
    // menu measures itself only once shown).
    readonly property real natural_height: {
        let total = topPadding + bottomPadding
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry) total += entry.implicitHeight
        }
        return total
    }

    delegate: Component { MenuEntry {} }
    width: {
        let widest = 200
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry) widest = Math.max(widest, entry.implicitWidth)
        }
        return widest + leftPadding + rightPadding
    }
}
