return JetpackStateSettings { _speedup = 2, _coinOffset = 200 }
