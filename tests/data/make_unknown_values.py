#!/usr/bin/env python3
"""Makes unknown_values/ with pyasn1: values that the test types do not list or lack a type for,
each written by pyasn1's DER encoder. The files are committed; this is run only to change them."""

import os

from pyasn1.codec.der import encoder
from pyasn1.type import char, namedtype, tag, univ, useful

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "unknown_values")


def universal(number, constructed):
    form = tag.tagFormatConstructed if constructed else tag.tagFormatSimple
    return tag.Tag(tag.tagClassUniversal, form, number)


def context(number, constructed):
    form = tag.tagFormatConstructed if constructed else tag.tagFormatSimple
    return tag.Tag(tag.tagClassContext, form, number)


def sequence(*components):
    """A SEQUENCE of the given values, in order."""
    types = namedtype.NamedTypes(
        *(namedtype.NamedType("c%d" % i, value.clone()) for i, value in enumerate(components))
    )
    seq = univ.Sequence(componentType=types)
    for i, value in enumerate(components):
        seq["c%d" % i] = value
    return seq


def write(name, value):
    with open(os.path.join(OUT, name + ".der"), "wb") as f:
        f.write(encoder.encode(value))


os.makedirs(OUT, exist_ok=True)
common_name = univ.ObjectIdentifier("2.5.4.3")

# Attribute values of universal types that the runtime has no type for.
write("attribute-object-descriptor", sequence(common_name, useful.ObjectDescriptor("abc")))
external = sequence(univ.ObjectIdentifier("2.1.1"), univ.Integer(5)).subtype(implicitTag=universal(8, True))
write("attribute-external", sequence(common_name, external))
time = univ.OctetString(b"2024-05-06T07:08:09").subtype(implicitTag=universal(14, False))
write("attribute-time", sequence(common_name, time))
date = univ.OctetString(b"2024-05-06").subtype(implicitTag=universal(31, False))
write("attribute-date", sequence(common_name, date))
reserved = univ.OctetString(b"\x01\x02").subtype(implicitTag=universal(40, True))
write("attribute-universal-40", sequence(common_name, reserved))

# GeneralName x400Address: [3] IMPLICIT ORAddress, a SEQUENCE of which only the shape matters.
or_address = sequence(sequence(univ.OctetString(b"\x61\x01\x00"))).subtype(implicitTag=context(3, True))
write("general-name-x400-address", or_address)

# ENUMERATED values beyond the listed ones: LDAP's VLV error, a CRL reason after aACompromise, and
# an OCSPResponse whose status is past unauthorized (and so has no responseBytes).
write("ldap-result-code-76", univ.Enumerated(76))
write("crl-reason-11", univ.Enumerated(11))
write("ocsp-response-status-9", sequence(univ.Enumerated(9)))

# CMS RecipientInfo alternatives kept raw under their implicit tags: kekri [2] (constructed) and a
# primitive [4] around an OCTET STRING's content.
kekri = sequence(univ.Integer(4), univ.OctetString(b"kek")).subtype(implicitTag=context(2, True))
write("recipient-info-kekri", kekri)
write("recipient-info-primitive-4", univ.OctetString(b"ori").subtype(implicitTag=context(4, False)))

# A SEQUENCE that a newer peer extends after its known components: version, [0] label, then a
# BOOLEAN and a [5] OCTET STRING the test type does not know.
label = char.UTF8String("x").subtype(explicitTag=context(0, True))
extra = univ.OctetString(b"new").subtype(implicitTag=context(5, False))
write("extended-sequence", sequence(univ.Integer(1), label, univ.Boolean(True), extra))
# The same with the unknown BOOLEAN before the [0] label: a known component after an unknown one.
write("extended-sequence-out-of-order", sequence(univ.Integer(1), univ.Boolean(True), label))
