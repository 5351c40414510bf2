import QtQuick

// What the two scroll bars share; `vertical` picks the axis. A pure view of three lengths:
// the bar reports the offset the user asks for through scrolled() and never sets `offset`.
Rectangle {
    id: bar
    property bool vertical: true
    property real content_length: 0
    property real visible_length: 0
    property real offset: 0
    signal scrolled(real position)
    // Pointer states; the widget gallery pins them to show each look.
    property bool hovered: area.containsMouse
    property bool pressed: area.pressed

    readonly property real track_length: vertical ? height : width
    // Content at most 1 px longer than the view counts as fitting.
    readonly property bool needed: content_length > visible_length + 1
    // The 1 px floor keeps every division defined.
    readonly property real max_offset: Math.max(content_length - visible_length, 1)
    readonly property real thumb_length: needed ? Math.max(28, visible_length * track_length / content_length)
                                                : track_length
    readonly property real thumb_position: needed ? clamp(offset / max_offset, 0, 1) * (track_length - thumb_length) : 0
    // Offset when the left button last went down on the bar.
    property real drag_start_offset: 0

    function clamp(value, low, high) { return Math.max(low, Math.min(value, high)) }
    function travel() { return Math.max(track_length - thumb_length, 1) }

    color: Theme.window_background

    Loader {
        active: bar.needed
        sourceComponent: Rectangle {
            objectName: "thumb"
            x: bar.vertical ? 3 : bar.thumb_position
            y: bar.vertical ? bar.thumb_position : 3
            width: bar.vertical ? 6 : bar.thumb_length
            height: bar.vertical ? bar.thumb_length : 6
            radius: 3
            color: bar.pressed ? Theme.text_muted
                 : bar.hovered ? Theme.neutral
                 : (Theme.dark ? "#55575c" : "#c9c9c4")
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        property real press_point: 0

        function along(mouse) { return bar.vertical ? mouse.y : mouse.x }

        onPressed: (mouse) => {
            const p = along(mouse)
            press_point = p
            // A press on the track before or after the thumb centres the thumb on it.
            if (p < bar.thumb_position || p > bar.thumb_position + bar.thumb_length) {
                const fraction = bar.clamp((p - bar.thumb_length / 2) / bar.travel(), 0, 1)
                bar.scrolled(fraction * bar.max_offset)
            }
            // Read after the owner's answer, so a drag after a jump starts from there.
            bar.drag_start_offset = bar.offset
        }
        // Measured from the press point, so the thumb follows the pointer without drift.
        onPositionChanged: (mouse) => {
            if (!pressed || !bar.needed) return
            const wanted = bar.drag_start_offset + (along(mouse) - press_point) * bar.max_offset / bar.travel()
            bar.scrolled(Math.max(Math.min(wanted, bar.max_offset), 0))
        }
        // Only the vertical bar scrolls with the wheel; a positive delta moves towards the start.
        onWheel: (wheel) => {
            if (!bar.vertical) {
                wheel.accepted = false
                return
            }
            const delta = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 2
            bar.scrolled(Math.max(Math.min(bar.offset - delta, bar.max_offset), 0))
            wheel.accepted = true
        }
    }
}
