-- The store over the test's own deals.
return use "Prefabs/Screens/StoreScreen" { name = "StoreTestScreen",
  edit(StoreScreen { _eventSaleFolder = "StoreTests/Sales" }) }
