return LayerTable { physical = WORLD_LAYERS, intangible = INTERFACE_LAYERS }
