-- Taking the ads consent back: what it means, what follows, and the question, with withdraw and cancel.
local WIDTH, HEIGHT = 280, 340

return popups.popup "WithdrawConsentPopup" { height = HEIGHT,
  on_close = call("WithdrawConsentPopup", "OnClose"),
  WithdrawConsentPopup { _header = ref("Header", Label), _bodyText = ref("Body", Label),
    _requirement = ref("Requirement", Label), _verification = ref("Verification", Label),
    _okLabel = ref("Withdraw/Face/Label", Label), _cancelLabel = ref("Cancel/Face/Label", Label) },
  ui.label "Header" { style = "heading", text = "Withdraw consent", size = { WIDTH - 70, 30 }, maxLines = 1,
    pin = "Top", at = { 0, -24 } },
  ui.label "Body" { text = "", size = { WIDTH - 40, 78 }, at = { 0, 70 } },
  ui.label "Requirement" { style = "note", text = "", size = { WIDTH - 40, 40 }, balanced = true, at = { 0, 4 } },
  ui.label "Verification" { text = "", size = { WIDTH - 40, 40 }, balanced = true, at = { 0, -48 } },
  ui.button "Cancel" { look = "primary", text = "Cancel", size = { 116, 46 }, pin = "Bottom", at = { -64, 22 },
    on_click = call("WithdrawConsentPopup", "OnNoClicked") },
  ui.button "Withdraw" { look = "exit", text = "Withdraw", size = { 116, 46 }, pin = "Bottom", at = { 64, 22 },
    on_click = call("WithdrawConsentPopup", "WithdrawClicked") },
}
