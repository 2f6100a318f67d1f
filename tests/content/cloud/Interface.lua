-- The interface as the game scene has it; see the kit that the test programs share.
return interface
