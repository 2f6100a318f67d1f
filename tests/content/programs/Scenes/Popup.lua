local list = { size = { 200, 150 }, depth = 2 }
for index = 1, 9 do
  list[index] = ui.button("Row" .. index) { text = "ROW " .. index }
end

return scene {
  ui.root "Interface" {
    ui.button "Beneath" { text = "COVERED", at = { 0, -210 } },
    ui.popup "Popup" { title = "PICK ONE", size = { 260, 320 }, depth = 1,
      ui.list "List"(list),
      ui.check "Agree" { at = { 0, -110 }, edit "Mark" { ui.label "Word" { text = "Ticked", at = { 50, 0 } } } },
    },
  },
}
