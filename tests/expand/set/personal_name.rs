#[asn1(tag_mode = "IMPLICIT")]
struct PersonalName<'a> {
    #[asn1(context_specific = "0")]
    surname: PrintableStringRef<'a>,
    #[asn1(context_specific = "1", optional = "true")]
    given_name: Option<PrintableStringRef<'a>>,
}
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::DecodeValue<'a> for PersonalName<'a> {
    fn decode_value<R: ::quarn::Reader<'a>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let mut surname = ::core::option::Option::None;
        let mut given_name = ::core::option::Option::None;
        let by_tag = reader.encoding_rules() == ::quarn::EncodingRules::Ber || ::quarn::orders_by_value(<Self as ::quarn::Set<'a>>::COMPONENT_TAGS);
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
                        ::core::option::Option::None => ::core::primitive::usize::MAX,
                    }
                }
                ::core::option::Option::None => match canonical.next() {
                    ::core::option::Option::Some(index) => *index,
                    ::core::option::Option::None => break,
                },
            };
            match index {
                0usize => if surname.is_none() {
                    surname = ::core::option::Option::Some({
                        let surname: PrintableStringRef<'a>= ::quarn::in_field(::quarn::asn1::ContextSpecific::<PrintableStringRef<'a>>::decode_implicit_value(reader, ::quarn::TagNumber::N0, <PrintableStringRef<'a> as ::quarn::FixedForm>::CONSTRUCTED), "PersonalName", "surname")?;
                        surname
                    });
                    continue;
                },
                1usize => if given_name.is_none() {
                    given_name = ::core::option::Option::Some({
                        let given_name: Option<PrintableStringRef<'a>>= ::quarn::in_field(::quarn::asn1::ContextSpecific::<PrintableStringRef<'a>>::decode_implicit_field(reader, ::quarn::TagNumber::N1), "PersonalName", "given_name")?;
                        given_name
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
        match (surname, given_name,) {
            (::core::option::Option::Some(surname), ::core::option::Option::Some(given_name),) => ::core::result::Result::Ok(Self {
                surname,
                given_name
            }),
            _ => ::core::unreachable!("the canonical order holds every component"),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for PersonalName<'a> {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        let order = ::quarn::encoding_order(<Self as ::quarn::Set<'a>>::COMPONENT_TAGS, <Self as ::quarn::Set<'a>>::CANONICAL_ORDER, |_| ::core::option::Option::None,);
        for index in order.iter() {
            match *index {
                0usize => ::quarn::encode_field(&::quarn::asn1::ContextSpecificRef {
                    tag_number: ::quarn::TagNumber::N0,
                    tag_mode: ::quarn::TagMode::Implicit,
                    value: &self.surname,
                }, writer, "PersonalName", "surname")?,
                1usize => ::quarn::encode_field(&::quarn::asn1::ContextSpecificRef::optional(::quarn::TagNumber::N1, ::quarn::TagMode::Implicit, self.given_name.as_ref()), writer, "PersonalName", "given_name")?,
                _ => {}
            }
        }
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'a> ::quarn::Sequence<'a> for PersonalName<'a> {
    const TYPE_TAG: ::quarn::Tag = ::quarn::Tag::Set;
}
#[automatically_derived]
impl<'a> ::quarn::Set<'a> for PersonalName<'a> {
    const COMPONENT_TAGS: &'static[::quarn::Tags] = &[::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: <PrintableStringRef<'a> as ::quarn::FixedForm>::CONSTRUCTED,
        number: ::quarn::TagNumber::N0,
    }), ::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: <PrintableStringRef<'a> as ::quarn::FixedForm>::CONSTRUCTED,
        number: ::quarn::TagNumber::N1,
    })];
    const CANONICAL_ORDER: &'static[usize] = &::quarn::canonical_order([::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: <PrintableStringRef<'a> as ::quarn::FixedForm>::CONSTRUCTED,
        number: ::quarn::TagNumber::N0,
    }), ::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: <PrintableStringRef<'a> as ::quarn::FixedForm>::CONSTRUCTED,
        number: ::quarn::TagNumber::N1,
    })]);
}
