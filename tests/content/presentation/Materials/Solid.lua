return material.solid()
