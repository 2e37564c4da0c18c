# The options of the C client, in the build folder and as a project of its own: every warning an error, and neither the
# C runtime's security checks nor its library, which the client does without; a console program with no manifest.
set(msvcClientCompileOptions /W4 /WX /GS- /Zl)
set(msvcClientLinkOptions /subsystem:console /manifest:no)
