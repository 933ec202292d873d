#!/usr/bin/env python3
"""Makes the DER samples of SET types in this directory with pyasn1, an ASN.1 implementation
independent of quarn, whose DER encoder writes a SET's components in the canonical order of their
tags (X.690 10.3). The types are X.411's PersonalName and PDSParameter as RFC 5280 prints them, and
a SET with a component of every tag class, declared against that order, and a SET with an
untagged CHOICE, which pyasn1's DER encoder places by the alternative it holds (X.690 10.3), and
the later version of an extensible SET, whose components an earlier version does not all list.

Every sample is decoded again by pyasn1 and must encode to the same bytes. The tests (tests/set.rs)
decode each file through derived types whose fields are declared in another order, re-encode it
byte for byte, and build the same value in Rust to compare its encoding with the file.

Usage: python3 make_sets.py   (needs python3-pyasn1; writes the .der files beside itself)
"""

import os

from pyasn1.codec.der import decoder, encoder
from pyasn1.type import char, namedtype, tag, univ

HERE = os.path.dirname(os.path.abspath(__file__))


def implicit(asn1, tag_class, number):
    constructed = asn1.tagSet[-1].tagFormat == tag.tagFormatConstructed
    form = tag.tagFormatConstructed if constructed else tag.tagFormatSimple
    return asn1.subtype(implicitTag=tag.Tag(tag_class, form, number))


def context(asn1, number):
    return implicit(asn1, tag.tagClassContext, number)


# PersonalName ::= SET {
#    surname [0] IMPLICIT PrintableString (SIZE (1..ub-surname-length)),
#    given-name [1] IMPLICIT PrintableString (SIZE (1..ub-given-name-length)) OPTIONAL,
#    initials [2] IMPLICIT PrintableString (SIZE (1..ub-initials-length)) OPTIONAL,
#    generation-qualifier [3] IMPLICIT PrintableString
#       (SIZE (1..ub-generation-qualifier-length)) OPTIONAL }
class PersonalName(univ.Set):
    componentType = namedtype.NamedTypes(
        namedtype.NamedType("surname", context(char.PrintableString(), 0)),
        namedtype.OptionalNamedType("given-name", context(char.PrintableString(), 1)),
        namedtype.OptionalNamedType("initials", context(char.PrintableString(), 2)),
        namedtype.OptionalNamedType("generation-qualifier", context(char.PrintableString(), 3)),
    )


# PDSParameter ::= SET {
#    printable-string PrintableString (SIZE(1..ub-pds-parameter-length)) OPTIONAL,
#    teletex-string TeletexString (SIZE(1..ub-pds-parameter-length)) OPTIONAL }
class PdsParameter(univ.Set):
    componentType = namedtype.NamedTypes(
        namedtype.OptionalNamedType("printable-string", char.PrintableString()),
        namedtype.OptionalNamedType("teletex-string", char.TeletexString()),
    )


# Mixed ::= SET {
#    note [PRIVATE 2] IMPLICIT OCTET STRING,
#    label [0] IMPLICIT UTF8String,
#    flag [APPLICATION 5] IMPLICIT BOOLEAN,
#    name UTF8String,
#    count INTEGER }
class Mixed(univ.Set):
    componentType = namedtype.NamedTypes(
        namedtype.NamedType("note", implicit(univ.OctetString(), tag.tagClassPrivate, 2)),
        namedtype.NamedType("label", context(char.UTF8String(), 0)),
        namedtype.NamedType("flag", implicit(univ.Boolean(), tag.tagClassApplication, 5)),
        namedtype.NamedType("name", char.UTF8String()),
        namedtype.NamedType("count", univ.Integer()),
    )


# Reach ::= CHOICE {
#    phone [0] IMPLICIT NumericString,
#    email [3] IMPLICIT IA5String }
class Reach(univ.Choice):
    componentType = namedtype.NamedTypes(
        namedtype.NamedType("phone", context(char.NumericString(), 0)),
        namedtype.NamedType("email", context(char.IA5String(), 3)),
    )


# Contact ::= SET {
#    name [1] IMPLICIT UTF8String,
#    note [2] IMPLICIT UTF8String OPTIONAL,
#    reach Reach }
class Contact(univ.Set):
    componentType = namedtype.NamedTypes(
        namedtype.NamedType("name", context(char.UTF8String(), 1)),
        namedtype.OptionalNamedType("note", context(char.UTF8String(), 2)),
        namedtype.NamedType("reach", Reach()),
    )


# Versioned ::= SET { id [0] INTEGER, name [2] UTF8String, ... } in its first version; the
# second adds components on both sides of `name`:
# Versioned ::= SET { id [0] INTEGER, name [2] UTF8String, ..., flag [1] BOOLEAN, note [5] UTF8String }
class VersionedLater(univ.Set):
    componentType = namedtype.NamedTypes(
        namedtype.NamedType("id", context(univ.Integer(), 0)),
        namedtype.NamedType("name", context(char.UTF8String(), 2)),
        namedtype.NamedType("flag", context(univ.Boolean(), 1)),
        namedtype.NamedType("note", context(char.UTF8String(), 5)),
    )


def versioned_later():
    value = VersionedLater()
    value["id"] = 7
    value["name"] = "v"
    value["flag"] = True
    value["note"] = "later"
    return value


def contact(alternative, text):
    value = Contact()
    value["name"] = "Ada"
    value["note"] = "n"
    value["reach"][alternative] = text
    return value


def personal_name(**components):
    value = PersonalName()
    for name, text in components.items():
        value[name.replace("_", "-")] = text
    return value


def pds_parameter():
    value = PdsParameter()
    value["printable-string"] = "Box 12"
    value["teletex-string"] = "Postfach 12"
    return value


def mixed():
    value = Mixed()
    value["note"] = b"\x01\x02"
    value["label"] = "lbl"
    value["flag"] = True
    value["name"] = "set"
    value["count"] = 300
    return value


SAMPLES = {
    "personal-name.der": personal_name(
        surname="Lovelace", given_name="Ada", initials="A", generation_qualifier="I"
    ),
    "personal-name-surname-only.der": personal_name(surname="Hopper"),
    "pds-parameter.der": pds_parameter(),
    "mixed-classes.der": mixed(),
    "contact-email.der": contact("email", "ada@example.org"),
    "contact-phone.der": contact("phone", "0123"),
    "versioned-later.der": versioned_later(),
}


def main():
    for name, value in SAMPLES.items():
        der = encoder.encode(value)
        again, rest = decoder.decode(der, asn1Spec=type(value)())
        assert not rest and encoder.encode(again) == der, name
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(der)


if __name__ == "__main__":
    main()
