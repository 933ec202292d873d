#[asn1(tag_mode = "IMPLICIT")]
struct Versioned<'a> { #[asn1(context_specific = "2")] name: Utf8StringRef<'a>, #[asn1(other = "true")] unlisted: Vec<Any<'a>>, id: u8 }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::DecodeValue<'a> for Versioned<'a> {
    fn decode_value<R: ::quarn::Reader<'a>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let mut name = ::core::option::Option::None;
        let mut id = ::core::option::Option::None;
        let mut unlisted: Vec<Any<'a>>= ::core::default::Default::default();
        let by_tag = true;
        let mut previous = ::core::option::Option::None;
        let mut canonical = <Self as ::quarn::Set<'a>>::CANONICAL_ORDER.iter();
        loop {
            let tag = if by_tag &&!reader.is_finished() {
                ::core::option::Option::Some(reader.peek_tag()?)
            } else { ::core::option::Option::None };
            let index = match tag {
                ::core::option::Option::Some(tag) => {
                    if!::quarn::follows_in_set(reader.encoding_rules(), previous, tag) {
                        return ::core::result::Result::Err(reader.error(::quarn::ErrorKind::SetComponentOrder));
                    }
                    previous = ::core::option::Option::Some(tag);
                    match ::quarn::component_with_tag(<Self as ::quarn::Set<'a>>::COMPONENT_TAGS, <Self as ::quarn::Set<'a>>::CANONICAL_ORDER, tag,) {
                        ::core::option::Option::Some(index) => index,
                        ::core::option::Option::None => {
                            unlisted.push(::quarn::decode_field(reader, "Versioned", "unlisted")?);
                            continue;
                        }
                    }
                }
                ::core::option::Option::None => match canonical.next() {
                    ::core::option::Option::Some(index) => *index,
                    ::core::option::Option::None => break,
                },
            };
            match index {
                0usize => if name.is_none() {
                    name = ::core::option::Option::Some({
                        let name: Utf8StringRef<'a>= ::quarn::in_field(::quarn::asn1::ContextSpecific::<Utf8StringRef<'a>>::decode_implicit_value(reader, ::quarn::TagNumber::N2, <Utf8StringRef<'a> as ::quarn::FixedForm>::CONSTRUCTED), "Versioned", "name")?;
                        name
                    });
                    continue;
                },
                1usize => if id.is_none() {
                    id = ::core::option::Option::Some({
                        let id = ::quarn::decode_field::<u8, R>(reader, "Versioned", "id")?;
                        id
                    });
                    continue;
                },
                _ => {}
            }
            if let ::core::option::Option::Some(tag) = tag {
                return ::core::result::Result::Err(reader.error(::quarn::ErrorKind::TagUnexpected {
                    expected: ::core::option::Option::None,
                    actual: tag,
                }));
            }
        }
        match (name, id,) {
            (::core::option::Option::Some(name), ::core::option::Option::Some(id),) => ::core::result::Result::Ok(Self {
                name,
                id,
                unlisted
            }),
            _ => ::core::unreachable!("the canonical order holds every component"),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for Versioned<'a> {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::write_set(writer, <Self as ::quarn::Set<'a>>::COMPONENT_TAGS, <Self as ::quarn::Set<'a>>::CANONICAL_ORDER, |index| match index {
            1usize => ::core::option::Option::Some(::quarn::Tagged::tag(&self.id)),
            _ => ::core::option::Option::None
        }, &self.unlisted, |writer, index| {
            match index {
                0usize => ::quarn::encode_field(&::quarn::asn1::ContextSpecificRef {
                    tag_number: ::quarn::TagNumber::N2,
                    tag_mode: ::quarn::TagMode::Implicit,
                    value: &self.name,
                }, writer, "Versioned", "name")?,
                1usize => ::quarn::encode_field(&self.id, writer, "Versioned", "id")?,
                _ => {}
            }
            ::core::result::Result::Ok(())
        },)
    }
}
#[automatically_derived]
impl<'a> ::quarn::Sequence<'a> for Versioned<'a> {
    const TYPE_TAG: ::quarn::Tag = ::quarn::Tag::Set;
}
#[automatically_derived]
impl<'a> ::quarn::Set<'a> for Versioned<'a> {
    const COMPONENT_TAGS: &'static[::quarn::Tags] = &[::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: <Utf8StringRef<'a> as ::quarn::FixedForm>::CONSTRUCTED,
        number: ::quarn::TagNumber::N2,
    }), <u8 as ::quarn::Choice<'a>>::TAGS];
    const CANONICAL_ORDER: &'static[usize] = &::quarn::canonical_order([::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: <Utf8StringRef<'a> as ::quarn::FixedForm>::CONSTRUCTED,
        number: ::quarn::TagNumber::N2,
    }), <u8 as ::quarn::Choice<'a>>::TAGS]);
}
