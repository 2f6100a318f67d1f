-- For the letters of players' names that the other two lack.
return native.font { file = "truetype/dejavu/DejaVuSans-Bold.ttf", scale = 0.88 }
