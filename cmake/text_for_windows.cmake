# Copies a text file with CR LF line ends, as Windows' Notepad of any age
# shows them.
#   cmake -DSOURCE=... -DTARGET=... -P text_for_windows.cmake
file(READ ${SOURCE} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${TARGET} "${text}")
