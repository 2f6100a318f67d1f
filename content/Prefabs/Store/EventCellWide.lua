-- A limited deal in a wide slot: its picture on the left, and on the right its name, its tag and, for a board with
-- its themes, the two themes; the countdown and the button under them.
return store.event_cell("EventCellWide", true)
