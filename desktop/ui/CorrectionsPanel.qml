import QtQuick

// The corrections panel's place in the main window: the work row's last cell, exactly 340
// wide, created while `app.panel_visible` is true. It reads the panel properties of `app`
// (`diagnostics`, `filter_entries`, `filter_index`, `selected_diag`, the `diag_` details,
// `suggestion_index`) and fires its panel callbacks; its list and details are not built:
// it shows its background.
Rectangle {
    id: panel
    required property QtObject app
    color: Theme.surface
}
