-- Something went wrong, in the request's words.
return banners.banner "UISlideInErrorMessage" { icon = "ic_x_red",
  UISlideInErrorMessage { _messageLabel = ref("Line1", Label) },
}
