-- A limited deal in a small slot: its name, its picture and its countdown, with a button.
return store.event_cell("EventCellSmall", false)
