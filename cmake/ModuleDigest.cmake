# cmake -DMODULE=file -P ModuleDigest.cmake: writes the digest beside a game module, which the shell compares
# before it lets the system load the file.
file(SHA256 ${MODULE} digest)
file(WRITE ${MODULE}.digest "${digest}\n")
